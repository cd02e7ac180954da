// The text entry box: who edits, what its owner is told, the character limit, and the driver's
// keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "driver_fixture.h"
#include "engine/TextField.h"

using namespace engine;

namespace {

/// Writes down every notification, with the field's text at that moment.
struct Journal : TextFieldDelegate {
    // Entries stay in arrival order, so comparing the whole vector checks the order of
    // notifications as well as their text. An empty field leaves a trailing space, as in "begin ".
    std::vector<std::string> lines;
    void editBoxEditingDidBegin(TextField* f) override { lines.push_back("begin " + f->getText()); }
    void editBoxEditingDidEnd(TextField* f) override { lines.push_back("end " + f->getText()); }
    void editBoxTextChanged(TextField*, const std::string& text) override { lines.push_back("changed " + text); }
    void editBoxReturn(TextField* f) override { lines.push_back("return " + f->getText()); }
};

// The journal is a member, so it outlives the body of TearDown, and the field keeps a raw pointer
// to it from SetUp on.
struct TextFieldTest : DriverSceneTest {
    Journal journal;
    TextField* field = nullptr;
    void SetUp() override {
        DriverSceneTest::SetUp();
        field = TextField::create(Size(300, 100), "white.jpg");
        field->setPosition(320, 600);
        field->setDelegate(&journal);
        scene->addChild(field);
        driver.advanceFrames(1);
    }
    // Only the field being edited can still report an end, so it is the one that gets detached.
    // The base teardown has to come after that.
    void TearDown() override {
        // The journals go before the scene does: a field still editing must not tell them.
        if (TextField* editing = TextField::getEditing()) editing->setDelegate(nullptr);
        DriverSceneTest::TearDown();
    }
};

// Typing and the return key go to whichever field is editing, so both are tried before the tap and
// after the end as well.
TEST_F(TextFieldTest, ATapOpensTheKeyboardAndTheDoneKeyEndsIt) {
    EXPECT_EQ(TextField::getEditing(), nullptr);
    EXPECT_FALSE(driver.typeText("lost")) << "no field edits yet";
    driver.tapNode(field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(driver.typeText("Hi "));
    EXPECT_TRUE(driver.typeText("there"));
    EXPECT_TRUE(driver.pressReturn());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->getText(), "Hi there");
    // One "changed" arrives per typeText call, not per character, and carries the whole text so
    // far. The return key reports "return" first and "end" second, and both see the final text.
    const std::vector<std::string> expected = {"begin ", "changed Hi ", "changed Hi there", "return Hi there",
                                               "end Hi there"};
    EXPECT_EQ(journal.lines, expected);
    // With the editing over, the key has no field to go to: the call returns false and leaves a
    // line in the log.
    EXPECT_FALSE(driver.pressReturn());
    EXPECT_TRUE(driver.log().contains("no text field is being edited"));
}

TEST_F(TextFieldTest, OpeningFromCodeWorksOnAHiddenFieldAndTellsOnce) {
    field->setVisible(false);
    // The handler is called directly because a hidden field takes no tap. BEGAN has to leave it
    // closed.
    field->touchDownAction(field, Widget::TouchEventType::BEGAN);
    EXPECT_FALSE(field->isEditing()) << "only the end of a touch opens it";
    field->touchDownAction(field, Widget::TouchEventType::ENDED);
    // The field is already open from ENDED, so this second opening must not add another "begin".
    // The doubled closeKeyboard below checks the same for "end".
    field->openKeyboard();
    EXPECT_TRUE(field->isEditing());
    field->closeKeyboard();
    field->closeKeyboard();
    const std::vector<std::string> expected = {"begin ", "end "};
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(TextFieldTest, OneFieldEditsAtATime) {
    // This journal is a local and dies before TearDown runs, while the second field is still
    // editing. TearDown clears the delegate of the editing field, so the later teardown does not
    // reach a dead journal through it.
    Journal other;
    TextField* second = TextField::create(Size(300, 100));
    second->setPosition(320, 200);
    second->setDelegate(&other);
    scene->addChild(second);
    field->openKeyboard();
    // The first field is never closed by hand. Opening the second one ends it, and its "end" goes
    // to its own delegate, not to the new field's.
    driver.tapNode(second);
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"begin ", "end "}));
    EXPECT_EQ(other.lines, (std::vector<std::string>{"begin "}));
}

TEST_F(TextFieldTest, TheLimitCountsCharactersNotBytes) {
    field->setMaxLength(4);
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"latin", "abcdef", "abcd"},
        {"kana of three bytes each", "あいうえお", "あいうえ"},
        {"mixed", "aé日本語", "aé日本"},
        {"within the limit", "ab", "ab"},
    };
    // Each text takes both ways in: set in one go, then typed in pieces. Both must keep the same
    // first four characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->setText(c.typed);
        EXPECT_EQ(field->getText(), c.kept);
        // The typed half starts from an empty field, otherwise the text set above would already
        // fill the limit.
        field->setText("");
        field->openKeyboard();
        // Steps through the UTF-8 text one character at a time. Bytes of the form 10xxxxxx
        // continue a character, so n grows until the next lead byte: "aé日本語" is sent in pieces of
        // 1, 2, 3, 3 and 3 bytes. Typing single bytes would hand the field broken characters.
        for (size_t i = 0; i < c.typed.size();) {
            size_t n = 1;
            while (i + n < c.typed.size() && (static_cast<unsigned char>(c.typed[i + n]) & 0xC0) == 0x80) ++n;
            driver.typeText(c.typed.substr(i, n));
            i += n;
        }
        EXPECT_EQ(field->getText(), c.kept) << "typed one character at a time";
        field->closeKeyboard();
    }
    // Lifts the limit of 4 that the loop worked under.
    field->setMaxLength(0);
    field->setText(std::string(5000, 'x'));
    EXPECT_EQ(field->getText().size(), 5000u) << "0 is no limit";
}

TEST_F(TextFieldTest, BackspaceTakesAWholeCharacter) {
    // Six bytes but three characters (1, 2 and 3 bytes), so three deletions empty the field.
    field->setText("aé日");
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "aé");
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "a");
    field->deleteBackward();
    // A fourth deletion meets an empty field and must change nothing.
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "");
    EXPECT_TRUE(journal.lines.empty()) << "changes outside editing are not told";
}

TEST_F(TextFieldTest, LeavingTheStageWhileEditingEndsTheEditing) {
    field->openKeyboard();
    driver.typeText("note");
    // Nobody calls closeKeyboard here: leaving the parent ends the editing, and the delegate still
    // hears "end" with the typed text.
    field->removeFromParent();
    EXPECT_EQ(TextField::getEditing(), nullptr);
    EXPECT_EQ(journal.lines.back(), "end note");
    driver.advanceFrames(2);  // the field is destroyed; nothing points at it
    EXPECT_FALSE(driver.typeText("more"));
}

TEST_F(TextFieldTest, LinesWrapToTheWidthAndShowThePlaceholderWhileEmpty) {
    field->setFontSize(20);  // narrow characters 10 points wide: 30 to a 300-point line
    field->setPlaceHolder("write here");
    EXPECT_EQ(field->getRenderLines(), (std::vector<std::string>{"write here"}));
    // The 45 letters break into 30 and 15, and the newline starts a third line for "b". With text
    // present the placeholder is no longer among the lines.
    field->setText(std::string(45, 'a') + "\nb");
    const std::vector<std::string> lines = field->getRenderLines();
    // Must be fatal, because the checks below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 30u);
    EXPECT_EQ(lines[1].size(), 15u);
    EXPECT_EQ(lines[2], "b");
}

}  // namespace
