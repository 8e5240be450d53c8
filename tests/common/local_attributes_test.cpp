// Whether a file exists and its attributes, through the plain directory
// search, on both platforms: real files under Wine, the simulated file
// system natively.
#include <gtest/gtest.h>

#include "common/local_support.h"
#include "local/file_attributes.h"
#include "local/sounds.h"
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

    // A pattern's attributes and setters are those of the file it matched.
    EXPECT_EQ(GetAttributes(folder + u"\\*.txt"), 32);
    SetReadOnly(folder + u"\\s*");
    EXPECT_EQ(RawAttributes(folder + u"\\song one.txt"), AsShown(1));
    SetHidden(folder + u"\\*.txt");
    EXPECT_FALSE(FileExists(folder + u"\\*.txt")) << "a hidden file does not match";
    EXPECT_EQ(RawAttributes(folder + u"\\song one.txt"), AsShown(2));

    // Nothing found: nothing set.
    const Text plain = Path(u"plain.txt");
    PutBytes(plain, "x");
    SetReadOnly(Path(u"nothing*.txt"));
    EXPECT_EQ(RawAttributes(plain), 32);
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
