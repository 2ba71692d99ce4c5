/*
 * Checks saving and reading of files, then XML documents written and read back through a temporary
 * folder. The saving tests look at the file on disk afterwards, and the XML tests compare the
 * texts read with the texts given, blanks included.
 */
#include "tests/support/files.h"

#include <sys/stat.h>

#include "orven/platform/files/file.h"
#include "orven/platform/xml/document.h"

using namespace orven;
using namespace orven::test;
namespace fs = std::filesystem;

namespace {

TEST(Saving, LeavesTheOldFileWholeWhenItFails) {
    expectFailedSavesLeaveTheFileWhole("file",
                                       [](const std::string& path) { return saveFile(path, std::string(100, 'x')); });
}

TEST(Saving, FollowsALinkKeepsPermissionsAndRespectsWriteProtection) {
    const TempFolder folder;
    const std::string target = folder.write("target", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link's target is relative, so it is resolved from the link's own folder and not from the
    // working directory.
    fs::create_symlink("target", folder.path("link"));
    ASSERT_EQ(saveFile(folder.path("link"), "new"), 0);
    // Replacing the link itself with a new file would leave the target old, and a newly made file
    // could lose the 0640 set above.
    EXPECT_TRUE(fs::is_symlink(folder.path("link")));
    EXPECT_EQ(contentsOf(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0640));

    fs::permissions(target, static_cast<fs::perms>(0444));
    // A privileged user may write to a file of mode 0444, so the save has to run while this object
    // is in scope.
    const WithoutPrivileges user;
    EXPECT_EQ(saveFile(target, "newer"), 110835);
}

// Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
// plain open would hang the test.
TEST(Reading, DoesNotWaitForAPipe) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
    std::string bytes;
    EXPECT_EQ(readFile(folder.path("pipe"), bytes), 110836);
}

TEST(Xml, GivesEveryTextBackUnchangedAndInOrder) {
    const TempFolder folder;
    // A parser turns a bare carriage return into a line feed, so this text survives only if it is
    // escaped on saving.
    const std::vector<ORVENUString> texts{" ", "", "a < b & \"c\" &amp;", "5°\r\n\t", "\n\t "};
    ORVENXMLDocument document;
    ASSERT_EQ(document.newDocument("1.0", "Root", "A title"), 0);
    _xmlNode* first = document.addChild(document.getRoot(), "Other");
    document.setContents(first, texts[2]);
    document.setProperty(first, "Kind", texts[2]);
    for (const ORVENUString& text : texts) document.addSibling(first, "Item", text);
    ASSERT_EQ(document.saveDocument(folder.path("a.xml")), 0);

    const ORVENXMLDocument read(folder.path("a.xml"));
    std::vector<ORVENUString> found;
    // The first call steps from the root to its first Item child, and later calls move along the
    // siblings.
    for (const _xmlNode* node = read.getRoot(); (node = read.getNextSibling(node, "Item"));)
        found.push_back(read.getContents(node));
    EXPECT_EQ(found, texts);
    ORVENUString kind;
    EXPECT_TRUE(read.getProperty(read.getFirstChild(read.getRoot()), "Kind", kind));
    EXPECT_EQ(kind, texts[2]);
    EXPECT_EQ(read.getContents(read.getFirstChild(read.getRoot(), "Other")), texts[2]);

    // The bell character is not allowed in XML 1.0, even as a character reference.
    document.addSibling(first, "Item", "bell\a");
    EXPECT_NE(document.saveDocument(folder.path("a.xml")), 0) << "it could not be read back";
}

// Whitespace inside an Item is its value, while the indentation between the elements must not
// appear as an item.
TEST(Xml, KeepsBlankValuesInAFileIndentedByHand) {
    const TempFolder folder;
    const ORVENXMLDocument read(folder.write("a.xml", "<r>\n  <Item> </Item>\n  <Item>\n  </Item>\n  <Item/>\n</r>\n"));
    std::vector<ORVENUString> found;
    for (const _xmlNode* node = read.getRoot(); (node = read.getNextSibling(node, "Item"));)
        found.push_back(read.getContents(node));
    EXPECT_EQ(found, (std::vector<ORVENUString>{" ", "\n  ", ""}));
}

TEST(Xml, LoadsNoExternalEntityAndPrintsNothing) {
    const TempFolder folder;
    const std::string secret = folder.write("secret", "hidden");
    // Capture starts before the first parse and ends after the last, so messages about the
    // malformed files would be noticed too.
    testing::internal::CaptureStderr();
    const ORVENXMLDocument document(folder.write(
        "a.xml", "<!DOCTYPE r [<!ENTITY out SYSTEM '" + secret + "'><!ENTITY in 'own'>]><r>&in;&out;</r>"));
    // The internal entity is expanded, while the external one adds nothing, although its file
    // exists and can be read.
    EXPECT_EQ(document.getContents(document.getRoot()), "own");
    EXPECT_TRUE(ORVENXMLDocument(folder.write("b.xml", "<r><a></r>")).isNotOk());
    EXPECT_TRUE(
        ORVENXMLDocument(folder.write("c.xml", "<?xml version='1.0' encoding='EUC-JP'?><r>\xFF\xFF</r>")).isNotOk());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
