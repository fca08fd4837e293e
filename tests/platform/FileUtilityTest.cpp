/*
 * Checks the file helpers, the millisecond stamp and the CSV reader against real files in
 * throwaway folders. The first tests share only a scratch folder and confirm through
 * std::filesystem what each helper reports. The CSV tests need a running stage instead, because
 * the table is made as an engine object and its file lies in the game's data folder.
 */
#include "Classes/Depends/kit/FileUtility.h"
#include "Classes/Depends/kit/CSVParse.h"
#include "Classes/Depends/kit/TimeStamp.h"
#include "tests/support/GameTest.h"

#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FileUtilities : public testing::Test {
protected:
    ScratchFolder scratch;
    const fs::path top = scratch.path();
};

TEST_F(FileUtilities, MakeOneDirectoryOrFileAndSayWhetherItIsThere)
{
    EXPECT_TRUE(FileUtility::createDirectory(top / "a"));
    // The umask normally strips bits from a new directory's mode, so full permissions show that
    // the mode asked for survived it.
    EXPECT_EQ(fs::status(top / "a").permissions() & fs::perms::all, fs::perms::all);
    EXPECT_TRUE(FileUtility::createDirectory(top / "a"));
    EXPECT_FALSE(FileUtility::createDirectory(top / "no/parent"));

    // The temporary stream is closed at the end of the statement, so the three bytes are on disk
    // before the next call.
    std::ofstream(top / "file") << "old";
    EXPECT_FALSE(FileUtility::createDirectory(top / "file"));
    EXPECT_TRUE(FileUtility::createFile(top / "file"));
    // Creating a file that exists succeeds but empties it: the three bytes of "old" are gone.
    EXPECT_EQ(fs::file_size(top / "file"), 0U);
    EXPECT_TRUE(FileUtility::isFileExist(top / "file"));

    // An empty path, and a name of 5000 characters that is longer than a file system takes, must
    // both end in false and not in an exception.
    for (const std::string& bad : {std::string(), top.string() + "/" + std::string(5000, 'x')}) {
        EXPECT_FALSE(FileUtility::createDirectory(bad));
        EXPECT_FALSE(FileUtility::createFile(bad));
        EXPECT_FALSE(FileUtility::isFileExist(bad));
    }
}

TEST_F(FileUtilities, EmptyATreeButNeverFollowALink)
{
    fs::create_directories(top / "tree/a/b");
    fs::create_directories(top / "outside");
    for (const char* file : {"tree/1", "tree/a/b/2", "outside/3"})
        std::ofstream(top / file) << "x";

    EXPECT_TRUE(FileUtility::removeDir(top / "tree"));
    EXPECT_TRUE(fs::is_empty(top / "tree"));
    EXPECT_TRUE(FileUtility::removeDir(top / "absent"));

    fs::create_directories(top / "tree/a");
    fs::create_directory_symlink(top / "outside", top / "tree/a/link");
    EXPECT_FALSE(FileUtility::is_dir(top / "tree/a/link"));
    EXPECT_FALSE(FileUtility::removeDir(top / "tree")) << "the link stays, and so its directory has to";
    EXPECT_TRUE(FileUtility::is_file(top / "outside/3"));

    // Given a plain file instead of a directory, removeDir deletes the file itself.
    EXPECT_TRUE(FileUtility::removeDir(top / "outside/3"));
    EXPECT_FALSE(fs::exists(top / "outside/3"));
    EXPECT_FALSE(FileUtility::removeDir("/proc/self/status"));
}

TEST_F(FileUtilities, JoinAndCutPaths)
{
    EXPECT_EQ(FileUtility::get_file_path("/a", "b"), "/a/b");
    EXPECT_EQ(FileUtility::get_file_path("/a/", "b"), "/a/b");
    EXPECT_EQ(FileUtility::getFileDirectory("/a/b/c"), "/a/b");
    // A last slash at index 0 or 1 cuts nothing, so "a/name" comes back whole, while "/a/b/c"
    // above loses its "/c".
    for (const char* whole : {"", "name", "/name", "a/name"})
        EXPECT_EQ(FileUtility::getFileDirectory(whole), whole);
}

TEST(TimeStamp, WrapsToThirtyTwoBits)
{
    // The low 32 bits of 401 * 2^32 - 5 read as a signed number are -5, and the 999 microseconds
    // must be dropped, not rounded up to -4.
    setClock([] { return std::chrono::milliseconds((401LL << 32) - 5) + 999us; });
    EXPECT_EQ(millisecondStamp(), -5);
    // The fixed clock belongs to no fixture, so it has to be taken away here or it would last into
    // later tests.
    setClock({});
}

using Csv = StageTest;

TEST_F(Csv, PicturesGoUnderTheStoragePathOfTheJavaSide)
{
    EXPECT_EQ(FileUtility::getStoragePath(), (game.dataFolder() / "Pictures").string());
}

TEST_F(Csv, ReadsQuotesRaggedRowsAndHeaders)
{
    const std::string file = game.dataFolder() / "table.csv";
    EXPECT_FALSE(create<CSVParse>(file));
    std::ofstream(file) << "";
    EXPECT_FALSE(create<CSVParse>(file));

    // The blank line still counts as a row, which keeps the later row numbers in step with the
    // file. A quote left open ends with its line and takes the comma into its cell.
    std::ofstream(file) << "name,price\r\n\"bun, toasted\",2,,\n\n\"unclosed,3\n,4\n";
    const auto table = create<CSVParse>(file);
    ASSERT_TRUE(table);
    const std::vector<CSVParse::Row> expected{
        {"name", "price"}, {"bun, toasted", "2", "", ""}, {}, {"unclosed,3"}, {"", "4"}};
    EXPECT_EQ(table->rows, expected);
    // The widest row sets the count: row 1 has four cells with its two empty ones, though the
    // header has two.
    EXPECT_EQ(table->columnCount, 4);
    EXPECT_EQ(table->getDatas(1, "price"), "2");
    // Row 3 has a single cell, so it does not reach the price column at index 1.
    EXPECT_EQ(table->findColsData(3, "price"), -1);
    // In turn: a header that does not exist, a row too short for its column, a row just past the
    // last index of 4, and a negative row.
    for (const auto& [row, name] : {std::pair(1, "colour"), {3, "price"}, {5, "name"}, {-1, "name"}})
        EXPECT_EQ(table->getDatas(row, name), "");
}

} // namespace
