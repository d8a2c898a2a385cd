/*
 * Shows the textures as a square grid of thumbnails and lets the user pick, load, save and delete
 * them or handle the whole texture database. Clicks reach the selector as grid positions, are
 * turned into texture ids by adding kFIRST_TEXTURE, and go to the main window, which does the
 * actual texture work and answers with a result code of 0 for success. After a successful change
 * InitGrid reads the state back from the main window, which also decides which database buttons
 * are enabled. A timer fades thumbnails while the mouse is over the create button.
 */
#include "SePa_Selector.h"

#include "SePa_ControlBase.h"
#include "SePa_MainWindow.h"
#include "SePa_Thumbnail.h"
#include "selectivepainter.h"

#include "GUI_HideCapsule.h"
#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "Helper_Trace.h"
#include "hdrdialogs.h"

#include "MP_settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A name the icon theme does not know gives an empty icon, so the button stays usable without a
// picture.
QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// Answers calls as long as no painter is attached, so that MainWindow() can return a reference in
// every case.
ISePa_MainWindow s_NoWindow;

} // namespace

// --- Texture database controls ----------------------------------------------------

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    // Gives the user 500 ms to come back after leaving the row before the buttons fold away. It
    // fires once per start.
    m_pHideTimer = new QTimer(this);
    m_pHideTimer->setSingleShot(true);
    m_pHideTimer->setInterval(500);
    connect(m_pHideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    CreateControls();
}

void CSePa_TextureDatabaseControls::CreateControls()
{
    auto* layout = new QHBoxLayout(this);
    // Wraps a button in a capsule that can show or hide it. ShowObject takes the position of the
    // object to show, 0 for the single button added here, and -1 to show none.
    auto capsule = [this, layout](QPushButton* button) {
        auto* c = new GUI::CPushButtonHideCapsule(this);
        c->AddObject(button);
        layout->addWidget(c, 0, Qt::AlignLeft | Qt::AlignVCenter);
        return c;
    };
    m_pDatabaseButton = new QPushButton(tr("Texturdatenbank"), this);
    m_pDatabaseButton->setFixedSize(212, 34);
    m_pDatabaseButton->setIcon(themeIcon("SP_tdb"));
    m_pDatabaseButton->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    connect(m_pDatabaseButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    capsule(m_pDatabaseButton)->ShowObject(0);
    layout->addSpacing(17);
    // The tip arrives as the untranslated key and is translated here. Callers wrap it in
    // QT_TR_NOOP, since the translation tools cannot find a text that reaches tr() through a
    // variable.
    auto setButton = [this](const char* icon, const char* tip) {
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(68, 34);
        // The icon for the disabled state follows a naming rule: "SP_tdb_load" is paired with
        // "SP_tdb_load_disabled". A new button needs both names in the icon theme.
        b->SetIcon(themeIcon(icon), themeIcon((QByteArray(icon) + "_disabled").constData()));
        b->setIcon(themeIcon(icon));
        b->setToolTip(SePa_ToolTip(tr(tip)));
        return b;
    };
    GUI::CPushButton* load =
        setButton("SP_tdb_load", QT_TR_NOOP("tooltip Selective Painter Window Texture Load Database"));
    GUI::CPushButton* save =
        setButton("SP_tdb_save", QT_TR_NOOP("tooltip Selective Painter Window Texture Save Database"));
    GUI::CPushButton* reset =
        setButton("SP_tdb_default", QT_TR_NOOP("tooltip Selective Painter Window Texture Reset Database"));
    GUI::CPushButton* create =
        setButton("SP_tdb_create", QT_TR_NOOP("tooltip Selective Painter Window Texture Create Database"));
    m_pLoadCapsule = capsule(load);
    m_pSaveCapsule = capsule(save);
    m_pResetCapsule = capsule(reset);
    layout->addSpacing(17);
    m_pCreateCapsule = capsule(create);
    connect(load, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnLoadSet);
    connect(save, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnSaveSet);
    connect(reset, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnResetSet);
    connect(create, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnCreateSet);
    connect(create, &GUI::CPushButton::SigEnter, m_pSelector, &CSePa_Selector::OnEnterCreateSetButton);
    connect(create, &GUI::CPushButton::SigLeave, m_pSelector, &CSePa_Selector::OnLeaveCreateSetButton);
    // Has to come last, as Update goes through all four capsules and they must exist by then.
    Update();
}

// The cast holds because CreateControls puts a GUI::CPushButton into this capsule as its first
// object. The same goes for the three getters below; m_pDatabaseButton is a plain QPushButton and
// must not be fetched this way.
GUI::CPushButton* CSePa_TextureDatabaseControls::LoadButton() const
{
    return static_cast<GUI::CPushButton*>(m_pLoadCapsule->GetObject(0));
}
GUI::CPushButton* CSePa_TextureDatabaseControls::SaveButton() const
{
    return static_cast<GUI::CPushButton*>(m_pSaveCapsule->GetObject(0));
}
GUI::CPushButton* CSePa_TextureDatabaseControls::ResetButton() const
{
    return static_cast<GUI::CPushButton*>(m_pResetCapsule->GetObject(0));
}
GUI::CPushButton* CSePa_TextureDatabaseControls::CreateButton() const
{
    return static_cast<GUI::CPushButton*>(m_pCreateCapsule->GetObject(0));
}

// Brings the row in line with m_bShowSetControls. While the set buttons are open the database
// button is disabled; saving, resetting and creating need at least one user texture, whereas
// loading stays possible without one.
void CSePa_TextureDatabaseControls::Update()
{
    m_pDatabaseButton->setEnabled(!m_bShowSetControls);
    for (GUI::CPushButtonHideCapsule* c : {m_pLoadCapsule, m_pSaveCapsule, m_pResetCapsule, m_pCreateCapsule})
        c->ShowObject(m_bShowSetControls ? 0 : -1);
    // Enabled states matter just for visible buttons, so the selector is not asked while they are
    // hidden.
    if (!m_bShowSetControls)
        return;
    const bool user = m_pSelector->HasUserTextures();
    SaveButton()->setEnabled(user);
    ResetButton()->setEnabled(user);
    CreateButton()->setEnabled(user);
}

void CSePa_TextureDatabaseControls::ShowSetControls(bool show)
{
    m_bShowSetControls = show;
    Update();
}

// A running timer is left alone, so the delay counts from the first start and repeated calls do
// not prolong it.
void CSePa_TextureDatabaseControls::StartHideSetControlsTimer()
{
    if (!m_pHideTimer->isActive())
        m_pHideTimer->start();
}

void CSePa_TextureDatabaseControls::StopHideSetControlsTimer()
{
    if (m_pHideTimer->isActive())
        m_pHideTimer->stop();
}

// Coming back in time cancels the pending hiding.
void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* e)
{
    StopHideSetControlsTimer();
    QWidget::enterEvent(e);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* e)
{
    StartHideSetControlsTimer();
    QWidget::leaveEvent(e);
}

// The row starts folded each time it is shown. The timer is stopped first so that a delay left
// from the previous showing cannot run into this one.
void CSePa_TextureDatabaseControls::showEvent(QShowEvent* e)
{
    StopHideSetControlsTimer();
    ShowSetControls(false);
    QWidget::showEvent(e);
}

// --- General controls -------------------------------------------------------------

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    CreateControls();
}

void CSePa_TextureGeneralControls::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    connect(m_pCloseButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnClose);
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    capsule->AddObject(m_pCloseButton);
    capsule->ShowObject(0);
    layout->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

// --- Selector ---------------------------------------------------------------------

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The smallest square that holds all textures: 20 of them would give ceil(4.47) = 5, a 5x5
    // grid with 5 cells left over, which InitGrid then disables.
    m_iRows = m_iColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(kNUM_TEXTURES))));
    // Both calls append to the same vertical layout, so their order puts the grid above the
    // buttons. The row and column counts have to be set before.
    CreateGrid();
    CreateBottomControls();
    m_pDimTimer = new QTimer(this);
    m_pDimTimer->setSingleShot(true);
    // One fading step per 25 ms. The timer is single-shot and OnDimTimeot starts it again until
    // the target is reached.
    m_pDimTimer->setInterval(25);
    connect(m_pDimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

ISePa_MainWindow& CSePa_Selector::MainWindow() const
{
    return m_pPainter ? m_pPainter->MainWindow() : s_NoWindow;
}

void CSePa_Selector::CreateGrid()
{
    if (m_iRows < 1 || m_iColumns < 1)
        return;
    m_pGridWidget = new QWidget(this);
    m_pGridWidget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pGridWidget, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout(m_pGridWidget);
    grid->setSpacing(18);
    // The thumbnails' signals do not say which cell sent them. One mapper per action adds that: it
    // looks up the sender and passes on the number stored for it.
    auto* select = new QSignalMapper(this);
    auto* load = new QSignalMapper(this);
    auto* save = new QSignalMapper(this);
    auto* remove = new QSignalMapper(this);
    connect(select, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureSelect);
    connect(load, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureLoad);
    connect(save, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureSave);
    connect(remove, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureDelete);
    for (int row = 0; row < m_iRows; ++row)
        for (int column = 0; column < m_iColumns; ++column) {
            // The list length before the append is the new thumbnail's position, so the mapped
            // number, the list index and row * columns + column agree. The slots rely on this when
            // they use the number as an index.
            const int k = m_Thumbnails.size();
            // Created without a parent; adding it to the grid layout hands it to m_pGridWidget,
            // which then owns it.
            auto* t = new CSePa_TextureThumbnail(false, nullptr);
            select->setMapping(t, k);
            load->setMapping(t, k);
            save->setMapping(t, k);
            remove->setMapping(t, k);
            m_Thumbnails.append(t);
            grid->addWidget(t, row, column);
            // map() exists in several forms. The empty qOverload picks the one without arguments,
            // which finds the sender by itself.
            connect(t, &QPushButton::released, select, qOverload<>(&QSignalMapper::map));
            connect(t, &CSePa_TextureThumbnail::SigLoad, load, qOverload<>(&QSignalMapper::map));
            connect(t, &CSePa_TextureThumbnail::SigSave, save, qOverload<>(&QSignalMapper::map));
            connect(t, &CSePa_TextureThumbnail::SigDelete, remove, qOverload<>(&QSignalMapper::map));
        }
}

void CSePa_Selector::CreateBottomControls()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    // An expanding gap without a fixed width. One at either end and two in the middle share the
    // free space about 1 : 2 : 1.
    auto gap = [row] { row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)); };
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    gap();
    row->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    gap();
    gap();
    row->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    gap();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// Expects a texture id and not a grid position; a negative number selects nothing.
void CSePa_Selector::Init(int iSelectedTexture)
{
    m_iSelectedTexture = iSelectedTexture;
    InitGrid();
}

// Rebuilds all cells from the main window's current state. Call it after anything that adds,
// removes or replaces textures, since the thumbnails and m_bHasUserTextures are not refreshed
// otherwise.
void CSePa_Selector::InitGrid()
{
    const int line = MP_UI_GetLineColor(1);
    // Takes the colour apart as red, green and blue from the high to the low byte: 0x336699
    // becomes rgb( 51, 102, 153 ). User textures get this border as their mark.
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((line >> 16) & 0xFF)
                               .arg((line >> 8) & 0xFF)
                               .arg(line & 0xFF);
    // Cleared before the loop, which sets it again as soon as one user texture turns up; otherwise
    // it would stay true after the last one is deleted.
    m_bHasUserTextures = false;
    for (int k = 0; k < m_Thumbnails.size(); ++k) {
        CSePa_TextureThumbnail* t = m_Thumbnails[k];
        if (t->GetOpacity() != 1.0f)
            t->SetOpacity(1.0f);
        const int id = kFIRST_TEXTURE + k;
        // Cells behind the last texture exist because the grid is square. They are emptied and
        // disabled so that they cannot be clicked, and would be k = 20 to 24 for 20 textures in 25
        // cells.
        if (id > kFIRST_TEXTURE + kNUM_TEXTURES - 1) {
            t->Clear();
            t->setEnabled(false);
            continue;
        }
        const bool user = MainWindow().SelectivePainterIsUserTexture(id);
        m_bHasUserTextures = m_bHasUserTextures || user;
        const QString sheet = user ? border : QString();
        // Setting a style sheet makes Qt work out the widget's style anew, so it is skipped when
        // nothing changed.
        if (t->styleSheet() != sheet)
            t->setStyleSheet(sheet);
        CSePa_Thumbnail::SIconParam p;
        p.bSelected = id == m_iSelectedTexture;
        p.bUserTexture = user;
        p.iIndex = id;
        t->SetTexture(p);
        t->setEnabled(true);
    }
    // Comes after the loop because the buttons depend on the finished m_bHasUserTextures.
    m_pDatabaseControls->Update();
}

void CSePa_Selector::Reset()
{
    for (CSePa_TextureThumbnail* t : m_Thumbnails)
        t->SetButtonsVisible(false);
}

// Takes a grid position, not a texture id. In a 5x5 grid the corners are 0, 4, 20 and 24.
bool CSePa_Selector::IsCornerTexture(int iIdx) const
{
    const int last = m_iRows * m_iColumns - 1;
    return iIdx == 0 || iIdx == m_iColumns - 1 || iIdx == last - (m_iColumns - 1) || iIdx == last;
}

// Finds the largest square cell that fits both ways and takes off the grid's spacing of 18. With
// 818x668 and a 5x5 grid, 600 pixels of height remain after the 68 set aside, a cell is min(163,
// 120) = 120 and a thumbnail 102. The 18 has to match the spacing set in CreateGrid.
void CSePa_Selector::ResizeGrid()
{
    const QRect r = contentsRect();
    const int w = r.width(), h = r.height() - 68;
    if (w <= 0 || h <= 0 || m_iRows < 1 || m_iColumns < 1)
        return;
    const int cell = std::min(w / m_iColumns, h / m_iRows);
    const int size = cell - 18;
    if (size <= 0)
        return;
    for (CSePa_TextureThumbnail* t : m_Thumbnails)
        t->SetFixedSize(Helper::CSize(size, size));
}

// Fades the cells that are neither user textures nor corners. Cells without a texture are passed
// over.
void CSePa_Selector::SetGridOpacity()
{
    for (int k = 0; k < m_Thumbnails.size(); ++k) {
        const int id = kFIRST_TEXTURE + k;
        if (id > kFIRST_TEXTURE + kNUM_TEXTURES - 1)
            continue;
        const float wanted =
            (MainWindow().SelectivePainterIsUserTexture(id) || IsCornerTexture(k)) ? 1.0f : m_fDimOpacity;
        if (m_Thumbnails[k]->GetOpacity() != wanted)
            m_Thumbnails[k]->SetOpacity(wanted);
    }
}

// Sets the goal and makes sure the timer runs. If a fade the other way is under way it turns round
// from the present opacity, without a jump.
void CSePa_Selector::OnEnterCreateSetButton()
{
    m_fDimOpacityTarget = fDIM_OPACITTY;
    if (!m_pDimTimer->isActive())
        m_pDimTimer->start();
}

void CSePa_Selector::OnLeaveCreateSetButton()
{
    m_fDimOpacityTarget = 1.0f;
    if (!m_pDimTimer->isActive())
        m_pDimTimer->start();
}

// Moves one step towards the target. The clamping returns the target value itself in the last
// step, so the exact float comparison at the top does end the fade: with a step of 0.25, going
// from 1.0 to 0.4 passes 0.75 and 0.5 and stops at 0.4.
void CSePa_Selector::OnDimTimeot()
{
    if (m_fDimOpacity == m_fDimOpacityTarget)
        return;
    if (m_fDimOpacityTarget > m_fDimOpacity)
        m_fDimOpacity = std::min(m_fDimOpacity + fDIM_OPACITTY_STEP, m_fDimOpacityTarget);
    else
        m_fDimOpacity = std::max(m_fDimOpacity - fDIM_OPACITTY_STEP, m_fDimOpacityTarget);
    SetGridOpacity();
    repaint();
    m_pDimTimer->start();
}

void CSePa_Selector::showEvent(QShowEvent* e)
{
    ResizeGrid();
    // Hiding stops the timer in the middle of a fade, so both values go back to full here;
    // otherwise the grid would reappear half faded.
    m_fDimOpacity = m_fDimOpacityTarget = 1.0f;
    SetGridOpacity();
    QWidget::showEvent(e);
}

void CSePa_Selector::hideEvent(QHideEvent* e)
{
    m_pDimTimer->stop();
    QWidget::hideEvent(e);
}

void CSePa_Selector::resizeEvent(QResizeEvent* e)
{
    ResizeGrid();
    QWidget::resizeEvent(e);
}

bool CSePa_Selector::Ask(const QString& title, const QString& question)
{
    return GUI::SecurityQuery(this, title, question, tr("Ja"), tr("Nein"), true, true);
}

// The text goes to the trace in any case. If s_MessageReport is set it receives the message in
// place of the box, so nothing waits for a user to confirm.
void CSePa_Selector::ReportFailure(const QString& text)
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector -> ") + text);
    if (s_MessageReport) {
        s_MessageReport(text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Texturdatenbank"), text, QString(), tr("Ok"));
    box.exec();
}

// A user who cancels a dialog or a question of the main window's texture
// work gets no failure message for it.
static bool isCancelled(int result)
{
    return result == -8 || result == -11;
}

// Sends the texture chosen before once more, so that leaving without a new pick ends on the
// current one. The selection goes out before SigClose, as in OnTextureSelect.
void CSePa_Selector::OnClose()
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnClose()"));
    if (m_iSelectedTexture >= 0)
        emit SigTextureSelect(m_iSelectedTexture);
    emit SigClose();
}

// Turns the grid position into a texture id. A number outside the grid selects nothing but still
// closes the selector.
void CSePa_Selector::OnTextureSelect(int iIdx)
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(iIdx));
    if (iIdx >= 0 && iIdx < m_Thumbnails.size())
        emit SigTextureSelect(kFIRST_TEXTURE + iIdx);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    if (iIdx < 0 || iIdx >= m_Thumbnails.size())
        return;
    const int id = kFIRST_TEXTURE + iIdx;
    // An empty path means the file dialog ended without a choice, so nothing has been changed yet
    // and the slot can simply return.
    const QString path = MainWindow().ImageFileDialog();
    if (path.isEmpty())
        return;
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(id).arg(path));
    const int r = MainWindow().SelectivePainterLoadAndCreateUserTexture(path, id);
    if (r == 0)
        InitGrid();
    else if (!isCancelled(r))
        ReportFailure(tr("Aus dem Bild %1 konnte die Textur %2 nicht erzeugt werden.").arg(path).arg(id));
}

// Writes the texture out without changing it, so the grid needs no refresh.
void CSePa_Selector::OnTextureSave(int iIdx)
{
    if (iIdx < 0 || iIdx >= m_Thumbnails.size())
        return;
    const int id = kFIRST_TEXTURE + iIdx;
    const int r = MainWindow().SelectivePainterSaveUserTextureAsImage(QString(), id);
    if (r != 0 && !isCancelled(r))
        ReportFailure(tr("Die Textur %1 konnte nicht als Bild gespeichert werden.").arg(id));
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    if (iIdx < 0 || iIdx >= m_Thumbnails.size())
        return;
    const int id = kFIRST_TEXTURE + iIdx;
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(id));
    const int r = MainWindow().SelectivePainterRemoveUserTexture(id);
    if (r == 0) {
        // The textures are updated before the grid is filled, so that the thumbnails show what has
        // taken the deleted texture's place.
        MainWindow().SelectivePainterUpdateTextures();
        InitGrid();
    } else {
        ReportFailure(tr("Die Textur %1 konnte nicht gelöscht werden.").arg(id));
    }
}

void CSePa_Selector::OnLoadSet()
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnLoadSet()"));
    // The question protects user textures that loading would replace. Without any there is nothing
    // to lose and the file dialog opens at once.
    if (m_bHasUserTextures
        && !Ask(tr("Texturdatenbank laden"), tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?")))
        return;
    const QString path = MainWindow().TextureDatabaseLoadFileDialog();
    if (path.isEmpty())
        return;
    const int r = MainWindow().SelectivePainterLoadTextureDatabase(path);
    if (r == 0) {
        InitGrid();
        Reset();
    } else if (r == -3) {
        ReportFailure(tr("Die Datei %1 ist keine Texturdatenbank.").arg(path));
    } else {
        ReportFailure(tr("Die Texturdatenbank %1 konnte nicht geladen werden.").arg(path));
    }
}

void CSePa_Selector::OnSaveSet()
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnSaveSet()"));
    const QString path = MainWindow().TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return;
    if (MainWindow().SelectivePainterSaveTextureDatabase(path) != 0)
        ReportFailure(tr("Die Texturdatenbank %1 konnte nicht gespeichert werden.").arg(path));
}

void CSePa_Selector::OnResetSet()
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnResetSet()"));
    if (!Ask(tr("Texturdatenbank zurücksetzen"), tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?")))
        return;
    // The result is kept and reported last. A failure may have removed part of the textures, so
    // the update and the grid refresh run in either case and the message appears over a grid that
    // shows the real state.
    const int r = MainWindow().SelectivePainterRemoveAllUserTextures();
    MainWindow().SelectivePainterUpdateTextures();
    InitGrid();
    Reset();
    if (r != 0)
        ReportFailure(tr("Die Texturdatenbank konnte nicht vollständig zurückgesetzt werden."));
}

void CSePa_Selector::OnCreateSet()
{
    Helper::TraceLine(QStringLiteral("CSePa_Selector::OnCreateSet()"));
    if (!Ask(tr("Texturdatenbank erzeugen"), tr("Soll die Texturdatenbank wirklich erzeugt werden?")))
        return;
    // Follows the same order as OnResetSet: a run that fails midway can leave some textures
    // created, and these have to show up before the message.
    const int r = MainWindow().SelectivePainterCreateAllTexturesFromUserTextures();
    MainWindow().SelectivePainterUpdateTextures();
    InitGrid();
    Reset();
    if (r != 0)
        ReportFailure(tr("Die Texturdatenbank konnte nicht vollständig erzeugt werden."));
}
