#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace orven::test {

/// A folder of the test's own, removed with all that is in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    std::string path(const std::string& name = "") const { return folder_ / name; }
    /// Makes a file and gives its path.
    std::string write(const std::string& name, std::string_view contents) const;

private:
    std::filesystem::path folder_;
};

std::string contentsOf(const std::string& path);

/// `text` with the first `part` replaced, which must be there.
std::string replaced(std::string text, std::string_view part, std::string_view replacement);

/// `xml` without the first element of that name, which must be there. It is looked for from the text `behind` on.
std::string without(std::string xml, const std::string& name, std::string_view behind = "");

/// While it lives, the user's locale and the process's write 1.234,5.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale();
};

/// While it lives, a test that runs as root is an ordinary user, to whom permissions apply.
class WithoutPrivileges {
public:
    WithoutPrivileges();
    WithoutPrivileges(const WithoutPrivileges&) = delete;
    WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;
    ~WithoutPrivileges();

private:
    bool wasRoot_;
};

/// Lets `save` write over an existing file of that name, once under a file-size limit and once, write-protected, in a
/// read-only folder. Both times it must give a status and leave the file whole, with nothing beside it; and where
/// there was no file, a save over the limit must leave none. A writable file in the read-only folder must be saved in
/// its place.
void expectFailedSavesLeaveTheFileWhole(const std::string& name,
                                        const std::function<long(const std::string& path)>& save);

}  // namespace orven::test
