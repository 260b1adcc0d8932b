/*
 * Draws a month as a grid of days and lets the mouse or the arrow keys pick one. FDate holds the
 * state: SetDateElement and SetCalendarDate change it, UpdateCalendar derives FMonthOffset and the
 * current cell from it, and Change tells the owner. User input runs the other way: a press, drag
 * or arrow key moves the current cell through MoveCurrent, and Click turns that cell back into a
 * day. NumeroJour is the mapping from cell to day behind text, colours and selection, so
 * FMonthOffset must match FDate before it is used.
 */
#include "controls/qj_calendar.h"

#include <algorithm>
#include <cstdint>

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "controls/canevas.h"
#include "controls/contraste.h"

namespace {

TQJCalendar::SourceDate sourceDuJour = nullptr;

// Day of the week counted 1 (Sunday) to 7 (Saturday).
int jourSemaine(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

bool anneeValide(int annee) { return annee >= 1 && annee <= 9999; }

} // namespace

void TQJCalendar::SetSourceDuJour(SourceDate source) { sourceDuJour = source; }

QDate TQJCalendar::Aujourdhui() { return sourceDuJour ? sourceDuJour() : QDate::currentDate(); }

TQJCalendar::TQJCalendar(QWidget* parent) : QFrame(parent)
{
    FFontDefault = zr8::policeParDefaut();
    FFontHeader = FFontDefault;
    FFontSundays = FFontDefault;
    FFontToday = FFontDefault;
    setFocusPolicy(Qt::StrongFocus);
    SetBorderStyle(bsSingle);
    resize(320, 120);
    // A hidden widget gets its resizeEvent later, when it is shown, so the cell size is computed
    // here.
    WMSize();
    FDate = Aujourdhui();
    UpdateCalendar();
}

int TQJCalendar::GetDateElement(int index) const
{
    switch (index) {
    case 1: return FDate.year();
    case 2: return FDate.month();
    case 3: return FDate.day();
    default: return -1;
    }
}

void TQJCalendar::SetDateElement(int index, int value)
{
    if (value < 1)
        return;
    int annee = FDate.year();
    int mois = FDate.month();
    int jour = FDate.day();
    switch (index) {
    case 1: {
        // The year wraps to 16 bits before the comparison: 67560 becomes 2024, and 65536 becomes
        // 0, which anneeValide then rejects.
        const int v = static_cast<uint16_t>(value);
        if (v == annee)
            return;
        annee = v;
        break;
    }
    case 2:
        if (value > 12 || value == mois)
            return;
        mois = value;
        break;
    case 3:
        if (value > DaysThisMonth() || value == jour)
            return;
        jour = value;
        break;
    default: return;
    }
    // A year the date cannot hold leaves the date unchanged.
    if (!anneeValide(annee))
        return;
    // Keeps the date valid when the new month is shorter: 31 January 2023 set to month 2 becomes
    // 28 February.
    jour = std::min(jour, DaysPerMonth(annee, mois));
    FDate = QDate(annee, mois, jour);
    FUseCurrentDate = false;
    UpdateCalendar();
    Change();
}

void TQJCalendar::SetCalendarDate(const QDate& valeur)
{
    if (!valeur.isValid() || !anneeValide(valeur.year()))
        return;
    // Unlike SetDateElement, this leaves FUseCurrentDate as it was and calls Change even for an
    // unchanged date.
    FDate = valeur;
    UpdateCalendar();
    Change();
}

QString TQJCalendar::GetCellText(int col, int row) const
{
    if (row == 0) {
        // Qt numbers Monday 1 to Sunday 7, so 0 becomes 7 below: with FStartOfWeek 1, column 6
        // gives 0.
        const int jour = (col + FStartOfWeek) % 7; // 0 = Sunday
        return QLocale().dayName(jour == 0 ? 7 : jour, QLocale::ShortFormat);
    }
    const int n = NumeroJour(col, row);
    return n > 0 ? QString::number(n) : QString();
}

int TQJCalendar::NumeroJour(int col, int row) const
{
    if (row < 1)
        return 0;
    // With FMonthOffset -2, column 3 of row 1 gives 1 and column 2 gives 0, an empty cell.
    const int n = FMonthOffset + col + 7 * (row - 1);
    return n >= 1 && n <= DaysThisMonth() ? n : 0;
}

void TQJCalendar::ChangeMonth(int delta)
{
    const int jour = Day();
    // delta counts days from the edge of the month, not months: -1 from the 1st lands in the
    // previous month, +1 from the last day in the next.
    QDate cible = delta <= 0 ? QDate(Year(), Month(), 1) : QDate(Year(), Month(), DaysThisMonth());
    cible = cible.addDays(delta);
    if (!cible.isValid() || !anneeValide(cible.year()))
        return;
    const int jours = DaysPerMonth(cible.year(), cible.month());
    // The day is kept if the new month has it: 31 March with delta -1 gives 28 or 29 February.
    SetCalendarDate(QDate(cible.year(), cible.month(), jour >= jours ? jours : jour));
}

void TQJCalendar::PrevYear()
{
    // From 29 February the day first becomes 28 as a change of its own, so Change runs twice.
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29)
        SetDateElement(3, 28);
    SetDateElement(1, Year() - 1);
}

void TQJCalendar::NextYear()
{
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29)
        SetDateElement(3, 28);
    SetDateElement(1, Year() + 1);
}

bool TQJCalendar::IsLeapYear(int year) const
{
    // The Gregorian rule, as in QDate: 2000 is a leap year, 1900 is not. An override that
    // disagrees could make SetDateElement build an invalid QDate.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int TQJCalendar::DaysPerMonth(int year, int month) const
{
    static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return jours[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int TQJCalendar::DaysThisMonth() const { return DaysPerMonth(Year(), Month()); }

void TQJCalendar::UpdateCalendar()
{
    // While this is set, SelectCell lets the current cell move even when read-only, so it still
    // follows a date set by code.
    FUpdating = true;
    const int w = jourSemaine(QDate(Year(), Month(), 1));
    // The number column 0 of row 1 would hold, from -5 to 1. If the 1st is a Wednesday (w = 4) and
    // weeks start on Sunday, it is -2, which puts the 1st in column 3. A remainder of 0 means the
    // 1st is in the last column, so 2 becomes -5.
    FMonthOffset = 2 - ((w - FStartOfWeek + 7) % 7);
    if (FMonthOffset == 2)
        FMonthOffset = -5;
    // The inverse of NumeroJour: day 15 with offset -2 gives 17, so column 3 of row 3. The offset
    // must be set first, as MoveCurrent checks the cell against it.
    const int position = Day() - FMonthOffset;
    MoveCurrent(position % 7, position / 7 + 1);
    Repeint();
    FUpdating = false;
}

void TQJCalendar::SetColorDefault(TColor v) { FColorDefault = v; Repeint(); }
void TQJCalendar::SetColorHeader(TColor v) { FColorHeader = v; Repeint(); }
void TQJCalendar::SetColorSundays(TColor v) { FColorSundays = v; Repeint(); }
void TQJCalendar::SetColorToday(TColor v) { FColorToday = v; Repeint(); }
void TQJCalendar::SetColorJours(TColor v) { FColorJours = v; Repeint(); }
void TQJCalendar::SetColorNuits(TColor v) { FColorNuits = v; Repeint(); }
void TQJCalendar::SetFontDefault(const Police& v) { FFontDefault = v; Repeint(); }
void TQJCalendar::SetFontHeader(const Police& v) { FFontHeader = v; Repeint(); }
void TQJCalendar::SetFontSundays(const Police& v) { FFontSundays = v; Repeint(); }
void TQJCalendar::SetFontToday(const Police& v) { FFontToday = v; Repeint(); }

void TQJCalendar::SetStartOfWeek(int v)
{
    if (v < 0 || v > 6 || v == FStartOfWeek)
        return;
    FStartOfWeek = v;
    UpdateCalendar();
}

void TQJCalendar::SetUseCurrentDate(bool v)
{
    if (v == FUseCurrentDate)
        return;
    FUseCurrentDate = v;
    if (v) {
        // Jumps to today without calling Change; clearing the flag keeps the date shown.
        FDate = Aujourdhui();
        UpdateCalendar();
    }
}

void TQJCalendar::SetGridLineWidth(int v)
{
    FGridLineWidth = std::max(0, v);
    Repeint();
}

void TQJCalendar::SetBorderStyle(TBorderStyle v)
{
    FBorderStyle = v;
    if (v == bsSingle)
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::NoFrame);
    WMSize();
}

// The 7 x 7 cells fill the client area.
void TQJCalendar::WMSize()
{
    const QRect client = contentsRect();
    // Seven cells share the width with six lines: a client 316 pixels wide with 1-pixel lines
    // gives (316 - 6) / 7 = 44, and 2 pixels are left over.
    FDefaultColWidth = (client.width() - 6 * FGridLineWidth) / 7;
    FDefaultRowHeight = (client.height() - 6 * FGridLineWidth) / 7;
}

void TQJCalendar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    WMSize();
}

// The last column and the last row also take the pixels the division leaves, so that the cells
// fill the client area to the frame.
QRect TQJCalendar::CellRect(int col, int row) const
{
    const QRect client = contentsRect();
    const int gauche = client.left() + col * (FDefaultColWidth + FGridLineWidth);
    const int haut = client.top() + row * (FDefaultRowHeight + FGridLineWidth);
    // QRect edges are inclusive, hence the -1. For a client 316 wide starting at 0, the last
    // column runs from 6 * 45 = 270 to 315, so it is 46 wide, not 44.
    const int droite = col == ColCount - 1 ? client.right() : gauche + FDefaultColWidth - 1;
    const int bas = row == RowCount - 1 ? client.bottom() : haut + FDefaultRowHeight - 1;
    return QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

bool TQJCalendar::CellAt(QPoint point, int& col, int& row) const
{
    const QPoint p = point - contentsRect().topLeft();
    const int pasX = FDefaultColWidth + FGridLineWidth;
    const int pasY = FDefaultRowHeight + FGridLineWidth;
    if (p.x() < 0 || p.y() < 0 || pasX <= 0 || pasY <= 0)
        return false;
    if (p.x() >= contentsRect().width() || p.y() >= contentsRect().height())
        return false;
    // The clamp gives the leftover pixels to the last cell: x = 315 with a step of 45 gives 7,
    // brought back to 6. A point on a grid line counts for the cell before it.
    col = std::min(p.x() / pasX, ColCount - 1);
    row = std::min(p.y() / pasY, RowCount - 1);
    return true;
}

// The header row holds day names, not days: it is never selected (a day name taken as the
// day of the month would be no date).
bool TQJCalendar::SelectCell(int col, int row)
{
    if (!FUpdating && FReadOnly)
        return false;
    return NumeroJour(col, row) > 0;
}

void TQJCalendar::MoveCurrent(int col, int row)
{
    if (col < 0 || row < 0 || col >= ColCount || row >= RowCount || !SelectCell(col, row))
        return;
    FCol = col;
    FRow = row;
    Repeint();
}

void TQJCalendar::FocusCell(int col, int row)
{
    // Click runs even if the move was refused: OnClick is still called, but the day is unchanged
    // and SetDateElement ignores it.
    MoveCurrent(col, row);
    Click();
}

void TQJCalendar::Change()
{
    if (OnChange)
        OnChange(this);
}

void TQJCalendar::Click()
{
    // The OnClick handler sees the new Col and Row but still the old Day; the date change and
    // OnChange follow.
    if (OnClick)
        OnClick(this);
    const int jour = NumeroJour(FCol, FRow);
    if (jour > 0)
        SetDateElement(3, jour);
}

void TQJCalendar::DrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    // The first match wins, so a marked day that is also today shows the colour of its mark.
    TColor couleur = FColorDefault;
    const Police* police = &FFontDefault;
    const int jour = NumeroJour(col, row);
    if (row == 0) {
        couleur = FColorHeader;
        police = &FFontHeader;
    } else if (jour > 0 && MarquesJours[jour] != 0) {
        couleur = FColorJours;
        police = &FFontToday;
    } else if (jour > 0 && MarquesNuits[jour] != 0) {
        couleur = FColorNuits;
        police = &FFontToday;
    } else if (jour > 0 && QDate(Year(), Month(), jour) == Aujourdhui()) {
        couleur = FColorToday;
        police = &FFontToday;
    }
    zr8::remplitRectangle(canvas, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, couleur);
    // A font colour that would not read on the cell's colour gives way to black or white; a cell
    // without a colour shows the grid's background.
    Police lisible = *police;
    lisible.Color = zr8::couleurLisible(police->Color, couleur == clNone ? clWindow : couleur, police->Color);
    police = &lisible;
    const QString texte = GetCellText(col, row);
    // The clip keeps long day names inside their cell. Without the restore it would also cut away
    // the background fill of the next cell.
    canvas.save();
    canvas.setClipRect(rect);
    zr8::texteA(canvas, rect.left() + (rect.width() - zr8::largeurTexte(*police, texte)) / 2,
                rect.top() + (rect.height() - zr8::hauteurTexte(*police)) / 2, texte, *police);
    canvas.restore();
}

void TQJCalendar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter canvas(this);
    canvas.setClipRect(contentsRect());
    // Background and the grid lines between the cells, then each cell over them; the frame
    // closes the grid.
    canvas.fillRect(contentsRect(), zr8::versQColor(clWindow));
    // The diagonal cell (i, i) gives both the line right of column i and the line below row i,
    // which works because the grid is square.
    for (int i = 0; i < ColCount - 1; ++i) {
        const QRect cellule = CellRect(i, i);
        canvas.fillRect(QRect(cellule.right() + 1, contentsRect().top(), FGridLineWidth, contentsRect().height()),
                        zr8::versQColor(clSilver));
        canvas.fillRect(QRect(contentsRect().left(), cellule.bottom() + 1, contentsRect().width(), FGridLineWidth),
                        zr8::versQColor(clSilver));
    }
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col)
            DrawCell(canvas, col, row, CellRect(col, row));
    if (hasFocus()) {
        canvas.setPen(QPen(Qt::black, 1, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        // A 1-pixel pen draws one pixel beyond the rectangle's width and height, so it is shrunk
        // to stay inside the cell.
        canvas.drawRect(CellRect(FCol, FRow).adjusted(0, 0, -1, -1));
    }
}

void TQJCalendar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    int col = 0;
    int row = 0;
    if (!CellAt(event->position().toPoint(), col, row))
        return;
    MoveCurrent(col, row);
    // Set even when the press is on a header or empty cell, so a drag can start there and end on a
    // day.
    FSelecting = true;
}

void TQJCalendar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    int col = 0;
    int row = 0;
    // During a drag only the current cell moves; the date waits for the release. Points outside
    // the grid keep the last cell reached.
    if (FSelecting && CellAt(event->position().toPoint(), col, row))
        MoveCurrent(col, row);
}

void TQJCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !FSelecting)
        return;
    // The release point counts as a last move, which needs FSelecting still true; it is cleared
    // before Click so that handlers run with the drag over.
    mouseMoveEvent(event);
    FSelecting = false;
    Click();
}

void TQJCalendar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget would treat a double click as another press. Here no drag starts, so the release
    // that follows causes no second Click.
    event->accept();
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TQJCalendar::keyPressEvent(QKeyEvent* event)
{
    int col = FCol;
    int row = FRow;
    switch (event->key()) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    default: QFrame::keyPressEvent(event); return;
    }
    // Moves stop at the edge of the grid instead of wrapping to the next week. Row 0 passes this
    // test, but SelectCell refuses it.
    if (col >= 0 && row >= 0 && col < ColCount && row < RowCount)
        FocusCell(col, row);
}
