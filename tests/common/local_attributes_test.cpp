// Whether a file exists and its attributes, through the plain directory
// search, on both platforms: real files under Wine, the simulated file
// system natively.
#include <gtest/gtest.h>

#include <vector>

#include "common/local_support.h"
#include "local/file_attributes.h"
#include "local/sounds.h"
#include "platform/codepage.h"
#include "platform/platform.h"

namespace aol {
namespace {

class AttributesTest : public local_test::LocalTest {};

TEST_F(AttributesTest, AnOrdinaryFileIsFoundWithItsArchiveBit) {
    const Text file = Path(u"plain.txt");
    PutBytes(file, "x");
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(GetAttributes(file), 32);
    EXPECT_TRUE(FileExists(Path(u"PLAIN.TXT"))) << "names match without regard to case";

    EXPECT_FALSE(FileExists(Path(u"other.txt")));
    EXPECT_EQ(GetAttributes(Path(u"other.txt")), 0);
    EXPECT_FALSE(FileExists(u""));
    EXPECT_EQ(GetAttributes(u""), 0);
}

TEST_F(AttributesTest, SettersGiveExactlyTheirBitsAndClearTheRest) {
    const Text file = Path(u"a.txt");
    PutBytes(file, "x");
    SetReadOnly(file);
    EXPECT_EQ(RawAttributes(file), AsShown(1)) << "read-only over archive is read-only alone";
    EXPECT_EQ(GetAttributes(file), AsShown(1));
    EXPECT_TRUE(FileExists(file)) << "read-only files are found";

    SetNormal(file);
    EXPECT_EQ(RawAttributes(file), AsShown(0));
    EXPECT_EQ(GetAttributes(file), AsShown(0));
    EXPECT_TRUE(FileExists(file));
}

TEST_F(AttributesTest, AHiddenFileIsNotFoundAndCannotBeMadeVisibleAgain) {
    const Text file = Path(u"secret.txt");
    PutBytes(file, "x");
    SetHidden(file);
    EXPECT_EQ(RawAttributes(file), AsShown(2));
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(GetAttributes(file), 0);

    SetNormal(file);
    SetReadOnly(file);
    EXPECT_EQ(RawAttributes(file), AsShown(2)) << "the search no longer finds it";

    // Files the system hides, and system files, are not found either.
    const Text system = Path(u"system.txt");
    PutBytes(system, "x");
    SetRawAttributes(system, 4);
    EXPECT_FALSE(FileExists(system));
    EXPECT_EQ(GetAttributes(system), 0);
    SetNormal(system);
    EXPECT_EQ(RawAttributes(system), AsShown(4));
}

TEST_F(AttributesTest, FoldersAreNotFilesAndPatternsFindAnyMatchingFile) {
    const Text folder = Path(u"music");
    MakeFolder(folder);
    EXPECT_FALSE(FileExists(folder));
    EXPECT_EQ(GetAttributes(folder), 0);
    EXPECT_FALSE(FileExists(folder + u"\\*.txt")) << "an empty folder";

    PutBytes(folder + u"\\song one.txt", "x");
    EXPECT_TRUE(FileExists(folder + u"\\*.txt"));
    EXPECT_TRUE(FileExists(folder + u"\\song?one.*"));
    EXPECT_TRUE(FileExists(folder + u"\\*"));
    EXPECT_FALSE(FileExists(folder + u"\\*.doc"));
    EXPECT_FALSE(FileExists(folder + u"\\"));
    EXPECT_FALSE(FileExists(Path(u"m*"))) << "a pattern that matches only a folder";

    // A pattern names no one file: GetAttributes and the setters act on
    // nothing for it, however many files match.
    const Text song = folder + u"\\song one.txt";
    PutBytes(folder + u"\\song two.txt", "x");
    for (const Text& pattern : {folder + u"\\*.txt", folder + u"\\s*", folder + u"\\song?one.txt",
                                folder + u"\\song one.tx?"}) {
        SCOPED_TRACE(ToUtf8(pattern));
        EXPECT_TRUE(FileExists(pattern));
        EXPECT_EQ(GetAttributes(pattern), 0);
        SetReadOnly(pattern);
        SetHidden(pattern);
        EXPECT_EQ(RawAttributes(song), 32);
        EXPECT_EQ(RawAttributes(folder + u"\\song two.txt"), 32);
    }
    SetHidden(song);
    EXPECT_EQ(RawAttributes(song), AsShown(2)) << "named whole, the file is acted on";
    EXPECT_EQ(RawAttributes(folder + u"\\song two.txt"), 32);
}

// The search takes ">", "<" and the double quotation mark as wildcards too
// (older forms of ?, * and .), where the system's attribute calls refuse
// such a name: a path holding one names no file, and nothing is found,
// read or changed through it.
TEST_F(AttributesTest, TheSearchsOlderWildcardsNameNoFile) {
    const Text folder = Path(u"dir");
    MakeFolder(folder);
    PutBytes(folder + u"\\a.txt", "x");
    PutBytes(folder + u"\\b.txt", "x");
    for (const Text& name : {Text(u">.txt"), Text(u"b.>>>"), Text(u"a>txt"), Text(u"<.txt"),
                             Text(u"a<"), Text(u"a\"txt"), Text(u"<")}) {
        SCOPED_TRACE(ToUtf8(name));
        const Text path = folder + u"\\" + name;
        EXPECT_FALSE(FileExists(path));
        EXPECT_EQ(GetAttributes(path), 0);
        SetHidden(path);
        SetReadOnly(path);
        EXPECT_EQ(RawAttributes(folder + u"\\a.txt"), 32);
        EXPECT_EQ(RawAttributes(folder + u"\\b.txt"), 32);
    }
}

// A path the system resolves to a file names that file for every routine:
// the three agree with each other and with the system.
TEST_F(AttributesTest, APathThatResolvesToAFileNamesItForEveryRoutine) {
    const Text folder = Path(u"dir");
    MakeFolder(folder);
    const Text file = folder + u"\\a.txt";
    for (const Text& path : {file + u"\\.", file + u".", folder + u"\\.\\a.txt",
                             folder + u"\\..\\dir\\a.txt"}) {
        SCOPED_TRACE(ToUtf8(path));
        PutBytes(file, "x");
        EXPECT_TRUE(FileExists(path));
        EXPECT_EQ(GetAttributes(path), 32);
        SetReadOnly(path);
        EXPECT_EQ(RawAttributes(file), AsShown(1));
        EXPECT_EQ(GetAttributes(path), AsShown(1));
        SetHidden(path);
        EXPECT_EQ(RawAttributes(file), AsShown(2));
        EXPECT_FALSE(FileExists(path));
        SetRawAttributes(file, 0);
    }
}

// Neighbours whose names differ from the one named only in a character
// outside the ANSI code page (which, sent in that page, would become "?"
// and match them) are never touched. Where the file system can hold the
// name (Windows, under Wine) the named file alone is acted on; where it
// cannot (the simulated desktop) nothing is.
TEST_F(AttributesTest, OnlyTheFileNamedIsActedOnWhateverItsName) {
    const std::vector<Text> neighbours = {u"Amega.txt", u"Bmega.txt"};
    for (const Text& named : {Text(u"\u03A9mega.txt"), Text(u"\u2603mega.txt"),
                              Text(u"\u00C5mega.txt"), Text(u"Amega\0.txt", 10)}) {
        SCOPED_TRACE(ToUtf8(named));
        const Text file = Path(named);
        const bool held = CanName(named) && named.find(u'\0') == Text::npos;
        for (const Text& n : neighbours) PutBytes(Path(n), "x");
        if (held) PutBytes(file, "x");

        EXPECT_EQ(FileExists(file), held);
        EXPECT_EQ(GetAttributes(file), held ? 32 : 0);
        SetHidden(file);
        SetReadOnly(file);
        EXPECT_EQ(RawAttributes(Path(u"Amega.txt")), 32);
        EXPECT_EQ(RawAttributes(Path(u"Bmega.txt")), 32);
        if (held) {
            EXPECT_EQ(RawAttributes(file), AsShown(2)) << "hidden; then no longer found";
            SetRawAttributes(file, 0);
            SetReadOnly(file);
            EXPECT_EQ(RawAttributes(file), AsShown(1));
            SetNormal(file);
            EXPECT_EQ(RawAttributes(file), AsShown(0));
            SetRawAttributes(file, 0);
        }
        SetNormal(Path(u"Amega.txt"));
        EXPECT_EQ(RawAttributes(Path(u"Amega.txt")), AsShown(0));
        EXPECT_EQ(RawAttributes(Path(u"Bmega.txt")), 32);
        SetRawAttributes(Path(u"Amega.txt"), 32);
    }
}

TEST_F(AttributesTest, SoundsReturnAtOnceForMissingFilesAndPathsWithSpaces) {
    const Text spaced = Path(u"my song wait.mid");
    PutBytes(spaced, "not a sound at all");
    const double before = plat::MonotonicSeconds();
    for (const Text& path : {spaced, Path(u"missing.wav"), Text()}) {
        PlayWave(path);
        PlayMedia(path);
        StopMedia(path);
    }
    // Wide of the mark: a routine that waited for a sound, or for a media
    // command holding "wait", would not come back at all.
    EXPECT_LT(plat::MonotonicSeconds() - before, 10.0);
}

}  // namespace
}  // namespace aol
