// The HDR operators of the fusion settings dock: reading the operator file,
// the operator list and its slider pages, the HDR presets, and what the
// fusion reads (kernel name and parameter block).
#include "hdroperatordockwidget.h"

#include "GUI_ComboBox.h"
#include "hdroperatorlistwidget.h"
#include "hdroperatorpresets.h"
#include "hdrslider.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// One path for the whole process, shared by every dock; the ":/" prefix makes the default a file
// in the Qt resources.
QString s_OperatorFilePath = QStringLiteral(":/operators/HDROperators.xml");

// Texts of the operator file are translated in a context named after it.
QString TranslateOperatorText(const QString& text)
{
    // The UTF-8 bytes of the text are the lookup key, and Qt returns the text itself when no
    // translation matches.
    const QByteArray key = text.toUtf8();
    return QCoreApplication::translate("HDROperators.xml", key.constData());
}

// The fallback applies only to an absent attribute. One that is present but empty comes back
// empty, so visible="" does not count as "1".
QString Attribute(const QHash<QString, QString>& attributes, const char* name, const char* missing = "")
{
    return attributes.value(QString::fromLatin1(name), QString::fromLatin1(missing));
}

QString OperatorTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// The preset table row behind a combo box entry (-1: no entry, row 0).
int PresetRow(int entry)
{
    // Entry 0 gives row 1. Entry -1 gives row 0, and so does entry 78, because row 79 would lie
    // past the table.
    const int row = entry + 1;
    return row >= 0 && row < kHDRPresetRows ? row : 0;
}

// Relative slider positions, parallel to the names in updateSmoothingComboBox: level i belongs to
// entry i + 1 of the smoothing box, behind "individuell".
constexpr float kSmoothingLevels[] = {0.0f, 0.25f, 0.5f, 0.75f};

} // namespace

// Only stores the path; an operator list that is already built is not refreshed.
void HDROperatorDockWidget::SetOperatorFilePath(const QString& path)
{
    s_OperatorFilePath = path;
}

QString HDROperatorDockWidget::OperatorFilePath()
{
    return s_OperatorFilePath;
}

// Returns the operators in file order, unfiltered, each with its parameters in file order. An
// unreadable file gives an empty list without a message, a malformed one an empty list with a
// message on the console.
std::vector<HDROperatorDockWidget::SOperatorDefinition> HDROperatorDockWidget::ReadOperatorFile(const QString& path)
{
    std::vector<SOperatorDefinition> operators;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return operators;
    QXmlStreamReader xml(&file);
    int depth = 0;
    // Copies names and values into strings of their own, so the result does not depend on the
    // reader's buffers.
    auto read = [](const QXmlStreamAttributes& attributes) {
        SAttributes result;
        for (const QXmlStreamAttribute& a : attributes)
            result.insert(a.name().toString(), a.value().toString());
        return result;
    };
    // atEnd() also turns true after a parse error, so a malformed document ends the loop and is
    // dealt with below.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The root element has depth 1, operators depth 2 and parameters depth 3; the same
            // names at another depth are ignored. A parameter joins the operator read last.
            if (depth == 2 && xml.name() == QLatin1String("operator"))
                operators.push_back({read(xml.attributes()), {}});
            else if (depth == 3 && xml.name() == QLatin1String("parameter") && !operators.empty())
                operators.back().parameters.push_back(read(xml.attributes()));
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError()) {
        std::cout << "ERROR in HDROperators.xml: " << xml.errorString().toLatin1().constData() << " at line "
                  << xml.lineNumber() << " column " << xml.columnNumber() << std::endl;
        // A document that does not parse holds no operators.
        operators.clear();
    }
    return operators;
}

// Both build methods filter with this test, which keeps list rows, pages and slider rows aligned.
// A version of 300 passes and 301 does not; a version that is no number converts to 0 and passes.
bool HDROperatorDockWidget::IsAccepted(const SOperatorDefinition& definition)
{
    return Attribute(definition.attributes, "visible", "1") == QLatin1String("1")
        && Attribute(definition.attributes, "version").toInt() <= 300;
}

// Must run before BuildOperatorPages, which writes into the slider table sized here, and before
// FillPresetComboBox, which needs the row count. The operator counter is incremented but not
// reset, so it has to start at 0.
void HDROperatorDockWidget::BuildOperatorList(const std::vector<SOperatorDefinition>& operators)
{
    m_pOperatorListWidget = new _QListWidgetWithContextMenu(this);
    m_pOperatorListWidget->setFixedWidth(m_pContentWidget->width() - 20);
    for (const SOperatorDefinition& op : operators) {
        if (!IsAccepted(op))
            continue;
        ++m_uiOperatorCount;
        auto* item = new QListWidgetItem(TranslateOperatorText(Attribute(op.attributes, "name")),
                                         m_pOperatorListWidget);
        // The kernel name travels with the item: GetKernelName and listItemEntered read it from
        // this role.
        item->setData(Qt::UserRole, Attribute(op.attributes, "kernel"));
        // The attribute is the alpha of a white background: 0 leaves it transparent, 255 makes it
        // solid, and values outside are clamped because QColor accepts no others.
        item->setBackground(QColor(255, 255, 255, std::clamp(Attribute(op.attributes, "whiteopacity").toInt(), 0, 255)));
        if (m_uiOperatorCount == 1)
            m_pOperatorListWidget->setCurrentItem(item);
    }
    // An empty list has a size hint of -1; the minimum of 8 keeps the height positive.
    const int rowHeight = std::max(8, m_pOperatorListWidget->sizeHintForRow(0));
    // One row of spare height: 10 operators at 20 pixels give 220.
    m_pOperatorListWidget->setFixedHeight(rowHeight * static_cast<int>(m_uiOperatorCount + 1));
    m_pParameterSliders.assign(m_uiOperatorCount, SliderRow{});
}

void HDROperatorDockWidget::BuildOperatorPages(const std::vector<SOperatorDefinition>& operators)
{
    // Counts accepted operators only, so it equals the list row; op's position in the file would
    // drift after the first rejected one.
    int row = 0;
    for (const SOperatorDefinition& op : operators) {
        if (!IsAccepted(op))
            continue;
        auto* page = new QWidget(this);
        m_pOperatorStackedWidget->addWidget(page);
        auto* layout = new QVBoxLayout;
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        page->setLayout(layout);
        // A row has a slot per kernel parameter block; parameter elements
        // beyond them have no slot and are left out.
        const int n = std::min<int>(static_cast<int>(op.parameters.size()), kParameterSlots);
        // The outer loop runs through display positions, the inner one through file positions.
        // With orders 1 and 0, the second parameter is laid out first but keeps slot 1. Equal
        // orders appear in file order; an order outside 0 to n - 1 matches no pass and gets no
        // slider.
        for (int o = 0; o < n; ++o) {
            for (int k = 0; k < n; ++k) {
                const SAttributes& p = op.parameters[static_cast<size_t>(k)];
                // A hidden parameter leaves its slot null, and GetParameterValues then reports 0
                // for it, not its default.
                if (Attribute(p, "order").toInt() != o || Attribute(p, "visible", "1") != QLatin1String("1"))
                    continue;
                if (Attribute(p, "type", "slider") != QLatin1String("slider"))
                    continue;
                const float value = Attribute(p, "default").toFloat();
                auto* slider = new HDRSlider(
                    page, TranslateOperatorText(Attribute(p, "name")), TranslateOperatorText(Attribute(p, "low")),
                    TranslateOperatorText(Attribute(p, "high")), Attribute(p, "unit"), Attribute(p, "min").toInt(),
                    Attribute(p, "max").toInt(), 5, static_cast<unsigned>(std::max(0, Attribute(p, "grating").toInt())),
                    false, TranslateOperatorText(Attribute(p, "style")), false);
                // Indexed by k, not o: the kernel's parameter position follows the file, whatever
                // the display order.
                m_pParameterSliders[static_cast<size_t>(row)][static_cast<size_t>(k)] = slider;
                layout->addWidget(slider);
                slider->setToolTip(OperatorTip(TranslateOperatorText(Attribute(p, "tooltip"))));
                slider->SetValueF(value);
                // The default is also the centre value, which is what ResetValues returns to.
                slider->SetCenterValueF(value);
                // Connected last, so that setting the start values cannot reach the handler while
                // the pages are still being built.
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
        ++row;
    }
}

// Needs the filled operator list. With two operators, rows 1 to 5 of the table become entries 0 to
// 4 and the rest are skipped.
void HDROperatorDockWidget::FillPresetComboBox()
{
    const int operators = m_pOperatorListWidget->count();
    for (int r = 1; r < kHDRPresetRows; ++r) {
        if (static_cast<int>(HDRpresets[r][0]) < operators)
            m_pHDRPresetComboBox->addItem(tr(HDRpresetTexts[r]));
    }
}

// Null means either an index out of range or a slot without a slider. Callers may therefore pass a
// current row of -1 unchecked, but must test the result.
HDRSlider* HDROperatorDockWidget::ParameterSlider(int row, int slot) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_pParameterSliders.size() || slot < 0 || slot >= kParameterSlots)
        return nullptr;
    return m_pParameterSliders[static_cast<size_t>(row)][static_cast<size_t>(slot)];
}

// Slot 4 is the fifth parameter in file order, the one that column 5 of the preset table fills.
HDRSlider* HDROperatorDockWidget::SmoothingSlider() const
{
    return ParameterSlider(m_pOperatorListWidget->currentRow(), 4);
}

// --- What the fusion reads -------------------------------------------------------------------

QString HDROperatorDockWidget::GetKernelName() const
{
    const QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The caller provides MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS floats. Slot k goes to the first
// place of its group, slot 2 to index 2 * MP_MAX_PARAMETERSETS; all other places are 0, as is the
// whole block without a current row.
void HDROperatorDockWidget::GetParameterValues(float* block) const
{
    std::fill(block, block + MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS, 0.0f);
    const int row = m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : -1;
    for (int k = 0; k < kParameterSlots; ++k) {
        if (const HDRSlider* slider = ParameterSlider(row, k))
            block[k * MP_MAX_PARAMETERSETS] = slider->GetValueF();
    }
}

// Gives 0 before the list exists, but -1 when the list has no current row.
int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : 0;
}

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->count() : 0;
}

QString HDROperatorDockWidget::GetOperatorName(int row) const
{
    const QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->item(row) : nullptr;
    return item ? item->text() : QString();
}

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const
{
    return GetOperatorName(row);
}

// --- Selection and presets -------------------------------------------------------------------

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    {
        // With the list silent, no handler follows the row change, so the page, the smoothing box
        // and the title are updated by hand below, and operatorUpdated is not emitted here.
        const QSignalBlocker blocker(m_pOperatorListWidget);
        m_pOperatorListWidget->setCurrentRow(row);
    }
    m_pOperatorStackedWidget->setCurrentIndex(row);
    updateSmoothingComboBox();
    m_pOperatorGroupBox->setTitle(GetOperatorName(m_pOperatorListWidget->currentRow()));
}

void HDROperatorDockWidget::ResetPreset()
{
    // Entry 3 is table row 4: operator 1 with slot values 0.01, 0.5, 0, 0.5 and 0.2.
    m_pHDRPresetComboBox->setCurrentIndex(3);
}

// Compares the preset's operator and its five slot values with the dock, exactly and without
// tolerance; slots without a slider are skipped. With no entry chosen the operator is -1, which
// differs from any selected row.
bool HDROperatorDockWidget::IsChangedToPreset() const
{
    const float* preset = HDRpresets[PresetRow(m_pHDRPresetComboBox->currentIndex())];
    const int op = static_cast<int>(preset[0]);
    bool changed = false;
    if (op >= 0) {
        for (int k = 0; k < kHDRPresetSlots; ++k) {
            if (const HDRSlider* slider = ParameterSlider(op, k))
                changed = changed || slider->GetValueF() != preset[1 + k];
        }
    }
    // Another operator counts as a change even if the preset's own sliders still hold its values.
    return op == m_pOperatorListWidget->currentRow() ? changed : true;
}

void HDROperatorDockWidget::ResetValues(unsigned row)
{
    // A row of -1 cast to unsigned becomes the largest value and is caught here.
    if (row >= m_uiOperatorCount || row >= m_pParameterSliders.size())
        return;
    for (HDRSlider* slider : m_pParameterSliders[row]) {
        if (!slider)
            continue;
        // Silent, so a reset does not run the change handling once per slider; the caller
        // announces the change, as itemDoubleClicked does.
        const QSignalBlocker blocker(slider);
        slider->SetToCenterValue();
    }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (unsigned row = 0; row < m_uiOperatorCount; ++row)
        ResetValues(row);
    // Prefers the second operator and takes the first when there are fewer than two.
    m_pOperatorListWidget->setCurrentRow(m_uiOperatorCount >= 2 ? 1 : 0);
    ResetSigmoidValue();
}

// Applies a preset: entry 5 is table row 6, so operator 2 gets 0.01, 0.5, 0, 0.5 and 0 in slots 0
// to 4 and becomes current. No entry leads to operator -1 and changes nothing.
void HDROperatorDockWidget::comboBoxIndexChanged(int entry)
{
    const float* preset = HDRpresets[PresetRow(entry)];
    const int op = static_cast<int>(preset[0]);
    if (op < 0 || op >= m_pOperatorListWidget->count())
        return;
    for (int k = 0; k < kHDRPresetSlots; ++k) {
        if (HDRSlider* slider = ParameterSlider(op, k))
            slider->SetValueF(preset[1 + k]);
    }
    // Selected after its sliders are set, so whatever reacts to the new row already sees the
    // preset's values.
    m_pOperatorListWidget->setCurrentRow(op);
    // Needed even if the row stays the same: the list then signals no change, though the smoothing
    // slider may have moved.
    updateSmoothingComboBox();
    emit operatorUpdated();
}

// Common end of the three handlers below. Only a newly selected operator changes the title; a
// moved or reset slider leaves it alone.
void HDROperatorDockWidget::FollowOperatorChange(bool selected)
{
    // Sliders that left the chosen preset fall back to the first entry.
    if (IsChangedToPreset())
        m_pHDRPresetComboBox->setCurrentIndex(0);
    updateSmoothingComboBox();
    if (selected)
        m_pOperatorGroupBox->setTitle(GetOperatorName(m_pOperatorListWidget->currentRow()));
    emit operatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int)
{
    FollowOperatorChange(true);
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    FollowOperatorChange(false);
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    // ResetValues works silently, so the call after it is what updates the boxes and tells the
    // listeners.
    if (item)
        ResetValues(static_cast<unsigned>(m_pOperatorListWidget->row(item)));
    FollowOperatorChange(false);
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    // The tooltip belongs to the whole list and is replaced for each item entered. Its text is
    // looked up under "tooltip " plus the kernel name.
    m_pOperatorListWidget->setToolTip(
        OperatorTip(TranslateOperatorText(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

// --- Smoothing levels ------------------------------------------------------------------------

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    const QListWidgetItem* current = m_pOperatorListWidget->currentItem();
    m_pSmoothingGroupBox->setTitle((current ? current->text() : QString()) + QStringLiteral(" ") + tr("Glättung"));
    // Clearing and refilling would otherwise signal index changes as if the user had picked a
    // level.
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    // The first operator has no smoothing parameter; without a current row
    // there is nothing to smooth either.
    if (m_pOperatorListWidget->currentRow() <= 0) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    const char* const names[] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"),
                                 QT_TR_NOOP("sehr weich")};
    for (int i = 0; i < 4; ++i)
        m_pSmoothingComboBox->addItem(tr(names[i]), kSmoothingLevels[i]);
    if (const HDRSlider* slider = SmoothingSlider()) {
        const float v = slider->GetValueF();
        for (int i = 0; i < 4; ++i) {
            // The levels lie 0.25 apart, so at most one matches: 0.254 selects "normal", while 0.3
            // matches none and leaves "individuell" selected.
            if (std::fabs(v - kSmoothingLevels[i]) < 0.01f) {
                m_pSmoothingComboBox->setCurrentIndex(i + 1);
                break;
            }
        }
    }
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    HDRSlider* slider = SmoothingSlider();
    // "individuell" (entry 0) stands for any other slider position and has no level to set, so the
    // slider stays where it is.
    if (index < 1 || !slider)
        return;
    slider->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    {
        // Silent, because comboBoxIndexChanged(0) would load the first preset and switch to
        // operator 0, losing the level just chosen.
        const QSignalBlocker blocker(m_pHDRPresetComboBox);
        m_pHDRPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}
