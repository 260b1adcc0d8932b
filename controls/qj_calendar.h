#pragma once
// TQJCalendar: one month as a 7 x 7 grid (a header row of day names, six rows of day numbers),
// the selected day being the current cell. Each day cell is coloured by two per-day marks the
// owner fills in.
#include <array>
#include <cstdint>

#include <QDate>
#include <QFrame>

#include "controls/tcolor.h"
#include "controls/types_vcl.h"

class TQJCalendar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int ColorDefault READ ColorDefault WRITE SetColorDefault)
    Q_PROPERTY(int ColorHeader READ ColorHeader WRITE SetColorHeader)
    Q_PROPERTY(int ColorSundays READ ColorSundays WRITE SetColorSundays)
    Q_PROPERTY(int ColorToday READ ColorToday WRITE SetColorToday)
    Q_PROPERTY(int ColorJours READ ColorJours WRITE SetColorJours)
    Q_PROPERTY(int ColorNuits READ ColorNuits WRITE SetColorNuits)
    Q_PROPERTY(int Day READ Day WRITE SetDay STORED false)
    Q_PROPERTY(int Month READ Month WRITE SetMonth STORED false)
    Q_PROPERTY(int Year READ Year WRITE SetYear STORED false)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE SetStartOfWeek)
    Q_PROPERTY(bool UseCurrentDate READ UseCurrentDate WRITE SetUseCurrentDate)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)

public:
    static constexpr int ColCount = 7;
    static constexpr int RowCount = 7;

    explicit TQJCalendar(QWidget* parent = nullptr);

    // Where "today" comes from (null: the system date). For tests.
    using SourceDate = QDate (*)();
    static void SetSourceDuJour(SourceDate source);
    static QDate Aujourdhui();

    // 1: year, 2: month, 3: day; -1 for any other index.
    int GetDateElement(int index) const;
    // Sets one element; out-of-range values and unchanged elements are ignored. The day is
    // lowered to the last day of the new month when needed.
    void SetDateElement(int index, int value);
    int Year() const { return GetDateElement(1); }
    int Month() const { return GetDateElement(2); }
    int Day() const { return GetDateElement(3); }
    void SetYear(int v) { SetDateElement(1, v); }
    void SetMonth(int v) { SetDateElement(2, v); }
    void SetDay(int v) { SetDateElement(3, v); }
    QDate CalendarDate() const { return FDate; }
    void SetCalendarDate(const QDate& valeur);
    bool StoreCalendarDate() const { return !FUseCurrentDate; }

    // Row 0: the short name of the column's day; rows 1 to 6: the day number, or empty.
    QString GetCellText(int col, int row) const;

    void ChangeMonth(int delta);
    void PrevMonth() { ChangeMonth(-1); }
    void NextMonth() { ChangeMonth(1); }
    void PrevYear();
    void NextYear();

    virtual bool IsLeapYear(int year) const;
    virtual int DaysPerMonth(int year, int month) const;
    virtual int DaysThisMonth() const;
    virtual void UpdateCalendar();

    TColor ColorDefault() const { return FColorDefault; }
    TColor ColorHeader() const { return FColorHeader; }
    TColor ColorSundays() const { return FColorSundays; }
    TColor ColorToday() const { return FColorToday; }
    TColor ColorJours() const { return FColorJours; }
    TColor ColorNuits() const { return FColorNuits; }
    void SetColorDefault(TColor v);
    void SetColorHeader(TColor v);
    void SetColorSundays(TColor v);
    void SetColorToday(TColor v);
    void SetColorJours(TColor v);
    void SetColorNuits(TColor v);
    const Police& FontDefault() const { return FFontDefault; }
    const Police& FontHeader() const { return FFontHeader; }
    const Police& FontSundays() const { return FFontSundays; }
    const Police& FontToday() const { return FFontToday; }
    void SetFontDefault(const Police& v);
    void SetFontHeader(const Police& v);
    void SetFontSundays(const Police& v);
    void SetFontToday(const Police& v);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v) { FReadOnly = v; }
    // Day shown in the first column, 0 (Sunday) to 6 (Saturday); other values are ignored.
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int v);
    bool UseCurrentDate() const { return FUseCurrentDate; }
    void SetUseCurrentDate(bool v);

    // The grid: current cell, cell size (set from the client size), line width, border.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    int DefaultColWidth() const { return FDefaultColWidth; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    // Rectangle of a cell in widget coordinates.
    QRect CellRect(int col, int row) const;
    // The rectangle the 7 x 7 cells cover, their grid lines included: the client area, to the
    // frame (the screen checks read it by name).
    Q_INVOKABLE QRect ZoneCellules() const { return CellRect(0, 0).united(CellRect(ColCount - 1, RowCount - 1)); }

    // Day marks, indexed by the day of the month 1 to 31 (element 0 unused); the owner fills
    // them for the month shown and repaints. Non-zero in MarquesJours: painted in ColorJours;
    // else non-zero in MarquesNuits: painted in ColorNuits.
    std::array<int32_t, 32> MarquesJours{};
    std::array<int32_t, 32> MarquesNuits{};

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    virtual void DrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    virtual bool SelectCell(int col, int row);
    virtual void Change();
    virtual void Click();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WMSize();
    void MoveCurrent(int col, int row);
    void FocusCell(int col, int row);
    bool CellAt(QPoint point, int& col, int& row) const;
    // The day number of a cell, 0 for the header and empty cells.
    int NumeroJour(int col, int row) const;
    void Repeint() { update(); }

    QDate FDate;
    int FMonthOffset = 0;
    bool FReadOnly = false;
    int FStartOfWeek = 0;
    bool FUpdating = false;
    bool FUseCurrentDate = true;
    TColor FColorDefault = clNone;
    TColor FColorHeader = clNone;
    TColor FColorSundays = clNone;
    TColor FColorToday = clNone;
    TColor FColorJours = clNone;
    TColor FColorNuits = clNone;
    Police FFontDefault;
    Police FFontHeader;
    Police FFontSundays;
    Police FFontToday;
    int FCol = 0;
    int FRow = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    TBorderStyle FBorderStyle = bsSingle;
    bool FSelecting = false;
};
