/*
 * Tests get their temporary folders, file contents, locale and user rights from here. The guard
 * objects change state on disk or for the whole process and undo it in their destructors, so their
 * scope decides how long a change holds. The check of failed saves makes a save fail in known
 * ways, then looks at what is left on disk.
 */
#include "tests/support/files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace orven::test {

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "orven-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    // mkdtemp gives access to the owner alone; the user that WithoutPrivileges switches to has to
    // get in as well.
    fs::permissions(folder_, fs::perms::all);
}

TempFolder::~TempFolder() {
    // A test may have taken write permission from the folder, and without it an ordinary user
    // could not remove the files.
    fs::permissions(folder_, fs::perms::all);
    fs::remove_all(folder_);
}

std::string TempFolder::write(const std::string& name, std::string_view contents) const {
    std::ofstream(path(name), std::ios::binary) << contents;
    return path(name);
}

std::string contentsOf(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::string replaced(std::string text, std::string_view part, std::string_view replacement) {
    const size_t at = text.find(part);
    if (at == text.npos) throw std::invalid_argument("not there: " + std::string(part));
    return text.replace(at, part.size(), replacement);
}

std::string without(std::string xml, const std::string& name, std::string_view behind) {
    // If `behind` or the opening tag is missing, start is npos, a search from npos finds nothing,
    // and end is npos too, so one check covers every case. The tag has to match exactly, without
    // attributes.
    const size_t start = xml.find('<' + name + '>', xml.find(behind)), end = xml.find("</" + name + '>', start);
    if (end == xml.npos) throw std::invalid_argument("not there: " + name);
    return xml.erase(start, xml.find('>', end) + 1 - start);
}

DecimalCommaLocale::DecimalCommaLocale() {
    setenv("LOCPATH", ORVEN_LOCALE_DIR, 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_TRUE(std::setlocale(LC_ALL, ""));
}

DecimalCommaLocale::~DecimalCommaLocale() {
    setenv("LC_ALL", "C", 1);
    unsetenv("LOCPATH");
    std::setlocale(LC_ALL, "C");
}

WithoutPrivileges::WithoutPrivileges() : wasRoot_(geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    // Only the effective user changes; the real one stays root, which lets the destructor switch
    // back.
    EXPECT_TRUE(!wasRoot_ || seteuid(kNobody) == 0);
}

WithoutPrivileges::~WithoutPrivileges() { EXPECT_TRUE(!wasRoot_ || seteuid(0) == 0); }

void expectFailedSavesLeaveTheFileWhole(const std::string& name, const std::function<long(const std::string&)>& save) {
    const TempFolder folder;
    const std::string old = "the old contents\n", path = folder.write(name, old);
    fs::permissions(path, fs::perms::all);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit is 17 bytes, the size of the old contents; the hard one stays, so the soft
    // one can be raised again.
    const rlimit tiny{old.size(), usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const long overTheLimit = save(path);
    const std::string missing = folder.path("new " + name);
    const long newOverTheLimit = save(missing);
    // The usual limit is back before any EXPECT runs, as it holds for every file the process
    // writes, a test report included.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_NE(overTheLimit, 0);
    EXPECT_EQ(contentsOf(path), old);
    EXPECT_NE(newOverTheLimit, 0);
    EXPECT_FALSE(fs::exists(missing)) << "where there was no file, a failed save leaves none";

    // In a folder that takes no new file, a file that is itself write-protected can't be saved.
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        const WithoutPrivileges user;
        EXPECT_NE(save(path), 0);
    }
    EXPECT_EQ(contentsOf(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    // One that may be written is written over in its place.
    fs::permissions(path, fs::perms::all);
    {
        const WithoutPrivileges user;
        EXPECT_EQ(save(path), 0) << "a writable file in a read-only folder";
    }
    EXPECT_NE(contentsOf(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

    fs::permissions(folder.path(), fs::perms::all);
    EXPECT_EQ(save(path), 0) << "the save fails even when nothing is in its way";
}

}  // namespace orven::test
