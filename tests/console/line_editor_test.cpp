#include "console/line_editor.h"

#include "data/field_reader.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

void type(LineEditor& editor, std::string_view text) {
    for (char c : text) editor.insert(std::string_view(&c, 1));
}

TEST(LineEditor, EditsAtTheCursorByWholeCharacters) {
    LineEditor editor;
    editor.start();
    type(editor, "KLN");
    editor.left();
    editor.left();
    editor.insert("\xC3\xB6");  // ö, two bytes, one character
    EXPECT_EQ(editor.text(), "K\xC3\xB6LN");
    EXPECT_EQ(editor.cursorCharacters(), 2u);
    EXPECT_EQ(editor.lengthCharacters(), 4u);
    editor.left();
    editor.deleteAt();  // the ö as a whole
    EXPECT_EQ(editor.text(), "KLN");
    editor.end();
    editor.deleteBefore();
    editor.home();
    editor.deleteBefore();  // nothing before the start
    editor.deleteAt();
    EXPECT_EQ(editor.text(), "L");
    editor.right();
    editor.right();  // past the end: stays
    EXPECT_EQ(editor.cursorCharacters(), 1u);
    editor.killLine();
    EXPECT_EQ(editor.text(), "");
}

// An answer is bounded as a line of a data file is: a paste of any length
// holds no more than that, and a character that would cross it is not cut.
TEST(LineEditor, AFullAnswerTakesNoMore) {
    LineEditor editor;
    editor.start();
    const std::string full(FieldReader::longestLine - 1, '1');
    type(editor, full);
    EXPECT_FALSE(editor.insert("\xC3\xB6"));
    EXPECT_TRUE(editor.insert("2"));
    EXPECT_FALSE(editor.insert("3"));
    EXPECT_EQ(editor.text(), full + "2");
    editor.deleteBefore();
    EXPECT_TRUE(editor.insert("4"));
    EXPECT_EQ(editor.finish(), full + "4");
}

TEST(LineEditor, UpAndDownBringBackTheRunsAnswers) {
    LineEditor editor;
    for (const char* answer : {"150", "LONDON", "", "LONDON", "51.5,.1"}) {
        editor.start();
        type(editor, answer);
        editor.finish();
    }
    editor.start();
    type(editor, "TOK");
    editor.previous();
    EXPECT_EQ(editor.text(), "51.5,.1");
    editor.previous();
    EXPECT_EQ(editor.text(), "LONDON");  // empty and repeated answers are kept once
    editor.previous();
    EXPECT_EQ(editor.text(), "150");
    editor.previous();
    EXPECT_EQ(editor.text(), "150");
    editor.next();
    editor.next();
    editor.next();
    EXPECT_EQ(editor.text(), "TOK");  // back to what was being typed
    EXPECT_EQ(editor.cursorCharacters(), 3u);
    editor.next();
    EXPECT_EQ(editor.text(), "TOK");
}

}  // namespace
}  // namespace zorcast
