/*
 * Drives BakeAll with a baker of its own that counts its runs, to show when a job is repeated and
 * what happens to its output. The steps build on one another, as every bake starts from what the
 * last one left in the output folder.
 */
#include "Support/Support.h"
#include "bake/Baker.h"

namespace Bake {
namespace {

using Engine::RealFiles;
using testing::ElementsAre;

TEST(Baker, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto in = Testing::DataFolder() / "in", out = Testing::DataFolder() / "out";
    RealFiles().CreateFolders(in);
    RealFiles().WriteAll(in / "song.recipe", "notes.txt");
    RealFiles().WriteAll(in / "notes.txt", "do");
    int runs = 0;
    std::vector<Baker> bakers = {{".recipe", 1, [&](Job& job) {
                                      ++runs;
                                      // The recipe's text is the name of a second file, so the job
                                      // depends on a file it learns of only while running.
                                      job.Write(job.Stem() + ".out", job.Read(job.Read(job.Source())));
                                  }}};
    const auto runsAfterBaking = [&] {
        EXPECT_THAT(BakeAll(in, out, bakers), ElementsAre());
        return runs;
    };

    EXPECT_EQ(runsAfterBaking(), 1);
    EXPECT_EQ(runsAfterBaking(), 1);
    // The recipe itself is unchanged; only the file it names differs.
    RealFiles().WriteAll(in / "notes.txt", "do re");
    EXPECT_EQ(runsAfterBaking(), 2);
    bakers[0].version = 2;
    EXPECT_EQ(runsAfterBaking(), 3);
    EXPECT_EQ(RealFiles().ReadAll(out / "song.out"), "do re");

    RealFiles().Remove(in / "notes.txt");
    EXPECT_THAT(BakeAll(in, out, bakers), ElementsAre("song.recipe: notes.txt: no such file"));
    EXPECT_FALSE(RealFiles().Exists(out / "notes.txt"));
    // The output of the earlier successful bake must go once its job fails.
    EXPECT_FALSE(RealFiles().Exists(out / "song.out"));
}

}  // namespace
}  // namespace Bake
