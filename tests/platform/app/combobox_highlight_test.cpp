// The highlighted combo box: the current entry of the popup list takes the
// style's selection colour, and only while the list shows the entries.
#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "platform_app_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>

namespace {

class SelectColourWindow : public GUI::IMainWindowServices
{
public:
    QString ReplaceStyleSheetCodes(const QString& text, int) const override
    {
        QString out = text;
        return out.replace(QStringLiteral("STYLE_SELECTCOLOR"), selectColour);
    }
    bool IsShowInfoActChecked() const override { return false; }
    void SetShowInfoActChecked(bool) override {}
    QRect Geometry() const override { return {}; }
    QString InfoDockHtml() const override { return {}; }
    void UpdateInfoDockText(const QString&) override {}
    void SetInfoDockVisible(bool) override {}
    void SetPreviewRadiusText(const QString&) override {}

    QString selectColour = QStringLiteral("57af57");
};

class ComboBoxHighlight : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformTestApplication(); }
    void SetUp() override { GUI::SetMainWindowServices(&window); }
    void TearDown() override { GUI::SetMainWindowServices(nullptr); }

    static QVariant foreground(const GUI::CComboBox& box, int row)
    {
        return box.model()->index(row, 0).data(Qt::ForegroundRole);
    }

    SelectColourWindow window;
};

TEST_F(ComboBoxHighlight, CurrentEntryTakesTheSelectionColour)
{
    GUI::CComboBox box(nullptr, true);
    box.addItems({"Eins", "Zwei", "Drei"});
    box.setCurrentIndex(1);
    EXPECT_EQ(foreground(box, 1).value<QColor>(), QColor(0x57, 0xaf, 0x57));
    EXPECT_FALSE(foreground(box, 0).isValid());
    box.setCurrentIndex(2);
    EXPECT_EQ(foreground(box, 2).value<QColor>(), QColor(0x57, 0xaf, 0x57));
    EXPECT_FALSE(foreground(box, 1).isValid()) << "the previous entry gets its normal colour back";

    // A colour text that is no hexadecimal number leaves the new row as it is.
    window.selectColour = QStringLiteral("green");
    box.setCurrentIndex(0);
    EXPECT_FALSE(foreground(box, 0).isValid());
    EXPECT_FALSE(foreground(box, 2).isValid());
}

TEST_F(ComboBoxHighlight, PlainBoxAndLowerModelLevelAreNotColoured)
{
    GUI::CComboBox plain(nullptr, false);
    plain.addItems({"Eins", "Zwei"});
    plain.setCurrentIndex(1);
    EXPECT_FALSE(foreground(plain, 1).isValid());

    // The entries are the children of the model's first row, so the top
    // level has one row for three entries.
    auto* model = new QStandardItemModel;
    auto* parent = new QStandardItem("Gruppe");
    for (const char* text : {"a", "b", "c"})
        parent->appendRow(new QStandardItem(text));
    model->appendRow(parent);
    GUI::CComboBox nested(nullptr, true);
    nested.setModel(model);
    nested.setRootModelIndex(model->index(0, 0));
    nested.setCurrentIndex(2);
    ASSERT_EQ(nested.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(parent->child(i)->data(Qt::ForegroundRole).isValid());
}

} // namespace
