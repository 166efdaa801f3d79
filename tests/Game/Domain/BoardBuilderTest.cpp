/*
 * Follows a board from its JSON record to a grid of scored letters and a word list, and checks
 * which input is refused. The record is read first, then its board text is split at commas into
 * cells, and a cell's text before the colon is looked up in the score table of one language. The
 * text after the colon selects the bonus. Escaped characters have to be replaced in the raw body
 * before it is parsed, or the lookup fails. Malformed records and boards end in a board format
 * error, while an unknown language has an error of its own.
 */
#include "Game/Domain/BoardBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Game/Domain/BoardData.h"
#include "Game/Domain/BoardFormatError.h"
#include "Game/Domain/Boards.h"
#include "Game/Domain/LanguageDistributions.h"
#include "Game/Domain/UnknownLanguageError.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Testing::MakeBoard;

// Exactly the number of cells a board of side 4 needs, with letters in alphabetical order so that
// a misplaced cell shows at once.
const std::string kSixteen = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p";

struct BonusCase {
    std::string cell;
    Bonus expected;
};

// Codes match exactly: lower case or a trailing blank gives no bonus. Only the piece between the
// first and second colon counts, so "a:TW:x" is a triple word, while "a::DL" has an empty code and
// therefore none.
TEST(BoardBuilderTest, ReadsTheBonusCodeAfterTheFirstColon) {
    const BonusCase cases[] = {
        {"a", Bonus::None},          {"a:DL", Bonus::DoubleLetter}, {"a:TL", Bonus::TripleLetter},
        {"a:DW", Bonus::DoubleWord}, {"a:TW", Bonus::TripleWord},   {"a:dl", Bonus::None},
        {"a:XX", Bonus::None},       {"a:", Bonus::None},           {"a:TW:x", Bonus::TripleWord},
        {"a::DL", Bonus::None},      {"a:DL ", Bonus::None},
    };
    const LetterScores& english = LanguageDistributions::GetForLanguage("en");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const Letter letter = BoardBuilder::ToLetter(Dtos::Tile::Create(2, 1), c.cell, english);
        EXPECT_EQ(letter.Bonus, c.expected);
        EXPECT_EQ(letter.Character, "A");
        // The base score stays 1 under any of these codes, because the bonus is kept beside it and
        // not multiplied in.
        EXPECT_EQ(letter.BaseScoreValue, 1);
        EXPECT_EQ(letter.Tile, Dtos::Tile::Create(2, 1));
    }
}

// The first coordinate is the row and the second the column. Cell 5 lies at 5 / 4 = 1 and 5 % 4 =
// 1, where swapped coordinates would go unnoticed; cell 3 at (0, 3) would reveal them.
TEST(BoardBuilderTest, PlacesCellKOnTheTileKDivSizeKModSize) {
    const Dtos::Board board = MakeBoard(kSixteen);
    const std::string letters = "ABCDEFGHIJKLMNOP";
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const Letter& letter = board.BoardLetters().At(k / 4, k % 4);
        EXPECT_EQ(letter.Character, letters.substr(static_cast<std::size_t>(k), 1));
        EXPECT_EQ(letter.Tile, Dtos::Tile::Create(k / 4, k % 4));
    }
    EXPECT_EQ(board.BoardLetters().At(1, 1).Character, "F");  // cell 5
    EXPECT_EQ(board.BoardLetters().At(0, 3).Character, "D");  // cell 3
    EXPECT_EQ(board.BoardLetters().At(3, 3).Character, "P");  // cell 15
}

TEST(BoardBuilderTest, EnumeratesTheGridInBoardOrder) {
    const Dtos::Board board = MakeBoard(kSixteen);
    std::string read;
    for (const Letter& letter : board.BoardLetters()) read += letter.Character;
    EXPECT_EQ(read, "ABCDEFGHIJKLMNOP");
}

// A group fills one cell, so the E after it is still cell 4 and opens the second row. The group
// has a score of its own, 10, which the triple letter bonus raises to 30.
TEST(BoardBuilderTest, MakesOneTileOfALetterGroup) {
    const Dtos::Board board = MakeBoard("a,b,c,qu:TL,e,f,g,h,i,j,k,l,m,n,o,p");
    const Letter& qu = board.BoardLetters().At(0, 3);
    EXPECT_EQ(qu.Character, "QU");
    EXPECT_EQ(qu.BaseScoreValue, 10);
    EXPECT_EQ(qu.Bonus, Bonus::TripleLetter);
    EXPECT_EQ(qu.ScoreValue(), 30);
    EXPECT_EQ(board.BoardLetters().At(1, 0).Character, "E");
}

// The expected points belong to the cell as written, before upper-casing, in the table of the
// given language.
struct GroupCase {
    std::string language;
    std::string cell;
    std::string character;
    int points;
};

// The two Turkish cells show the order of steps: dotless and dotted i both end up as "I" but score
// 2 and 1, so the score must be looked up with the text of the cell and not with the upper-cased
// character. The Russian cells are already in upper case and stay as they are.
TEST(BoardBuilderTest, UpperCasesLettersOfEveryAlphabet) {
    const GroupCase cases[] = {
        {"ca", "l\u00B7l", "L\u00B7L", 10}, {"ca", "ny", "NY", 10},        {"eu", "tx", "TX", 8},
        {"es", "\u00F1", "\u00D1", 8},      {"pt", "\u00E7", "\u00C7", 3}, {"de", "\u00FC", "\u00DC", 6},
        {"ru", "\u042F", "\u042F", 3},      {"ru", "\u00CB", "\u00CB", 3}, {"tr", "\u011F", "\u011E", 8},
        {"tr", "\u0131", "I", 2},           {"tr", "i", "I", 1},           {"nw", "\u00F8", "\u00D8", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + " " + c.cell);
        const Letter letter =
            BoardBuilder::ToLetter(Dtos::Tile::Create(0, 0), c.cell, LanguageDistributions::GetForLanguage(c.language));
        EXPECT_EQ(letter.Character, c.character);
        EXPECT_EQ(letter.BaseScoreValue, c.points);
    }
}

// Upper-casing has to reach letters outside ASCII as well. Words that become equal by it, such as
// "casa" and "Casa", stay separate entries.
TEST(BoardBuilderTest, UpperCasesTheWordListAndKeepsDuplicates) {
    const Dtos::Board board = MakeBoard(kSixteen, "casa,Casa,\u00F1and\u00FA,qu\u00E9");
    EXPECT_EQ(board.WordDictionary(), (std::vector<std::string>{"CASA", "CASA", "\u00D1AND\u00DA", "QU\u00C9"}));
}

// Leading, doubled and trailing commas yield empty pieces. They are dropped here, whereas an empty
// cell in the board text is an error.
TEST(BoardBuilderTest, EmptyEntriesOfTheWordListAreNoWords) {
    const Dtos::Board board = MakeBoard(kSixteen, ",casa,,mesa,");
    EXPECT_EQ(board.WordDictionary(), (std::vector<std::string>{"CASA", "MESA"}));
}

TEST(BoardBuilderTest, IgnoresCellsBeyondTheBoard) {
    const Dtos::Board board = MakeBoard(kSixteen + ",zz,??");
    EXPECT_EQ(board.BoardLetters().At(3, 3).Character, "P");
}

TEST(BoardBuilderTest, ScoresLettersAfterTheEscapedCharactersAreReplaced) {
    // In a raw string both backslashes reach the JSON text. The replacement works on this body,
    // before parsing, and turns the escape into the letter itself.
    const std::string raw = R"({"board":"\\xc3\\xa4:DL,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":"b\\xc3\\xa4r"})";
    const BoardData data = BoardData::FromJson(LanguageDistributions::ReplaceSpecialCharacters(raw));
    const Dtos::Board german = BoardBuilder::CreateBoard(data, LanguageDistributions::GetForLanguage("de"), 4);
    // The same record scored with another table: the letter is worth 3 here and 6 in German, where
    // the double letter bonus makes it 12.
    const Dtos::Board swedish = BoardBuilder::CreateBoard(data, LanguageDistributions::GetForLanguage("sv"), 4);
    EXPECT_EQ(german.BoardLetters().At(0, 0).Character, "\u00C4");
    EXPECT_EQ(german.BoardLetters().At(0, 0).BaseScoreValue, 6);
    EXPECT_EQ(german.BoardLetters().At(0, 0).ScoreValue(), 12);
    EXPECT_EQ(swedish.BoardLetters().At(0, 0).BaseScoreValue, 3);
    EXPECT_EQ(german.WordDictionary(), std::vector<std::string>{"B\u00C4R"});

    const std::string norwegianRaw = R"({"board":"\\xc3\\x98,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})";
    const Dtos::Board norwegian =
        BoardBuilder::CreateBoard(BoardData::FromJson(LanguageDistributions::ReplaceSpecialCharacters(norwegianRaw)),
                                  LanguageDistributions::GetForLanguage("no"), 4);
    EXPECT_EQ(norwegian.BoardLetters().At(0, 0).BaseScoreValue, 5);
}

// Two cells are enough here because reading the record does not count them; the count is checked
// when the board is built. The bonus member may be a number or text, and unknown members are
// skipped.
TEST(BoardBuilderTest, ReadsTheRecordAndIgnoresTheBonusMember) {
    const BoardData data = BoardData::FromJson(R"({"board":"a,b","board_words":"ab","bonus":7,"other":[1]})");
    EXPECT_EQ(data.board, "a,b");
    EXPECT_EQ(data.board_words, "ab");
    EXPECT_EQ(BoardData::FromJson(R"({"board":"","board_words":"","bonus":"DL"})").bonus, "DL");
}

// The language is part of the case because a cell is only wrong in relation to one score table.
struct MalformedCase {
    std::string name;
    std::string body;
    std::string language;
};

// Every malformed board fails with a typed error and builds nothing.
TEST(BoardBuilderTest, MalformedBoardsFailWithABoardFormatError) {
    // Where the shared sixteen cells are spliced in, the board text is complete and only the word
    // list can be at fault. The other records are broken in their JSON, their cell count or a
    // single cell, mostly the first.
    const MalformedCase cases[] = {
        {"not JSON", "board", "en"},
        {"empty body", "", "en"},
        {"cut JSON", R"({"board":"a,b)", "en"},
        {"array", R"(["a"])", "en"},
        {"string", R"("a,b")", "en"},
        {"null", "null", "en"},
        {"no board", R"({"board_words":"ab"})", "en"},
        {"no words", R"({"board":")" + kSixteen + R"("})", "en"},
        {"board is a number", R"({"board":16,"board_words":""})", "en"},
        {"board is null", R"({"board":null,"board_words":""})", "en"},
        {"words are an array", R"({"board":")" + kSixteen + R"(","board_words":["a"]})", "en"},
        {"fifteen cells", R"({"board":"a,b,c,d,e,f,g,h,i,j,k,l,m,n,o","board_words":""})", "en"},
        {"empty board", R"({"board":"","board_words":""})", "en"},
        {"empty cell", R"({"board":"a,,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "en"},
        {"bonus without letter", R"({"board":":DL,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "en"},
        {"upper-case Latin key", R"({"board":"A,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "es"},
        {"q in English", R"({"board":"q,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "en"},
        {"qu in Galician", R"({"board":"qu,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "ga"},
        {"lower-case Cyrillic",
         "{\"board\":\"\u0430,\u0411,\u0412,\u0413,\u0414,\u0415,\u0416,\u0417,\u0418,"
         "\u0419,\u041A,\u041B,\u041C,\u041D,\u041E,\u041F\",\"board_words\":\"\"}",
         "ru"},
        {"unreplaced escape", R"({"board":"\\xc3\\xa9,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "fr"},
        {"blank around letter", R"({"board":" a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":""})", "en"},
        {"space separated", R"({"board":"a b c d e f g h i j k l m n o p","board_words":""})", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LetterScores& scores = LanguageDistributions::GetForLanguage(c.language);
        // Both steps sit inside the expectation, since some bodies already fail while being read
        // and others only when the board is built.
        EXPECT_THROW(BoardBuilder::CreateBoard(BoardData::FromJson(c.body), scores, 4), BoardFormatError);
    }
}

// Damaged bodies of every shape either still read as a board or fail with the board's own error.
TEST(BoardBuilderTest, DamagedBodiesNeverFailOtherwise) {
    const std::string valid =
        R"({"board":"qu:TL,a,b:DW,c,d,e,f,g,h,i,j,k,l,m,n,o","board_words":"que,abc","bonus":""})";
    // Mostly characters with a meaning in JSON or in the cell format, with two broken pieces of
    // UTF-8: a lead byte without its successor, and a byte that UTF-8 never uses.
    const std::string pieces[] = {",", ":", "\"", "{", "}", "[", "\\", "a", "qu", "DL", "\xC3", "\xFF", "\u00F1"};
    // The fixed seed makes this generator produce the same sequence on each run, so a failing body
    // can be reproduced.
    std::mt19937 random(7);
    const LetterScores& english = LanguageDistributions::GetForLanguage("en");
    int built = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string body = valid;
        // Makes one to four edits. The check for an empty body must stay, because the position is
        // taken modulo its size and a size of zero would divide by zero.
        for (int edit = 0, edits = 1 + static_cast<int>(random() % 4); edit < edits && !body.empty(); ++edit) {
            const std::size_t at = random() % body.size();
            switch (random() % 3) {
                case 0:
                    // Removes one to three bytes; near the end the string cuts the count down to
                    // what is left. Edits work on bytes and may split a character.
                    body.erase(at, 1 + random() % 3);
                    break;
                case 1:
                    body.insert(at, pieces[random() % std::size(pieces)]);
                    break;
                default:
                    body.replace(at, 1, pieces[random() % std::size(pieces)]);
            }
        }
        SCOPED_TRACE(body);
        try {
            BoardBuilder::CreateBoard(BoardData::FromJson(body), english, 4);
            ++built;
        } catch (const BoardFormatError&) {
        }
    }
    // Without this the test would also pass if the reader refused each body, and the building step
    // would never be exercised.
    EXPECT_GT(built, 0);
}

// The board reader has the JSON model's limits: nothing after the value, not even behind a NUL byte, and no
// nesting deeper than 256.
TEST(BoardBuilderTest, TheBoardReaderRefusesWhatTheJsonModelRefuses) {
    using namespace std::string_literals;
    // The closing brace is left off on purpose, so that a case can add a further member or end the
    // record itself.
    const std::string record = R"({"board":")" + kSixteen + R"(","board_words":"ab")";
    const auto nested = [&](int depth) {
        return record + R"(,"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // 200 arrays inside the record stay below the limit, which shows that the 500 below are
    // refused for their depth and not for the unknown member.
    EXPECT_EQ(BoardData::FromJson(nested(200)).board, kSixteen);
    // The "s" suffix is needed: it builds the string with its full length, while a plain literal
    // would stop at the NUL and leave a valid record.
    const std::pair<std::string, std::string> refused[] = {
        {"500 nested arrays", nested(500)},
        {"a second record behind a NUL byte", record + "}\0{\"board\":"s},
        {"garbage behind a NUL byte", record + "}\0garbage"s},
    };
    for (const auto& [name, body] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(BoardData::FromJson(body), BoardFormatError);
    }
}

// The last of sixteen cells is at fault, so the message has to name Tile(3, 3). It quotes the
// letter as it stood in the cell.
TEST(BoardBuilderTest, ReportsTheLetterThatIsMissing) {
    try {
        MakeBoard("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,\u00DF", "", "de");
        ADD_FAILURE() << "no error";
    } catch (const BoardFormatError& e) {
        EXPECT_EQ(e.Message(), "The letter \"\u00DF\" of Tile(3, 3) is not a letter of the board language");
        EXPECT_EQ(e.TypeName(), "BoardFormatError");
    }
}

// A regional code does not fall back to its base language; it fails as an unknown language and not
// as a malformed board.
TEST(BoardBuilderTest, AnUnknownLanguageBuildsNoBoard) {
    EXPECT_THROW(MakeBoard(kSixteen, "", "en-us"), UnknownLanguageError);
}

// A side of -4 is the telling case: squared it gives 16, which matches the number of cells, so
// comparing counts alone would let it through.
TEST(BoardBuilderTest, ANonPositiveSideIsRefused) {
    BoardData data;
    data.board = kSixteen;
    for (int size : {0, -4}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(BoardBuilder::CreateBoard(data, LanguageDistributions::GetForLanguage("en"), size),
                     BoardFormatError);
    }
}

// A text with n separators gives n + 1 pieces, and the empty text gives one empty piece. Empty
// cells can only be detected because they are kept.
TEST(BoardBuilderTest, SplitsKeepingEmptyPieces) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}}, {"a", {"a"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}, {",", {"", ""}},
    };
    for (const auto& [text, pieces] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BoardBuilder::Split(text, ','), pieces);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
