#pragma once

class QTableWidget;
class WidestText;

// Widens a column so that the text of every cell shows whole. A column that is already wide
// enough keeps its width: the designed widths are minimums, never cut back here. Dates and times
// depend on the display formats (the 12-hour clock adds " AM"/" PM"), so tables call this after
// each fill. Titles are left out: a title that does not fit is shortened, not given more room.
void widenColumnToContents(QTableWidget *table, int column);

// The same for every column of the table.
void widenColumnsToContents(QTableWidget *table);

// The same for a column whose texts the caller has at hand, quicker than reading each cell back:
// `widest` holds every text of the column, each tagged with its row, in the table's font.
void widenColumnToWidest(QTableWidget *table, int column, const WidestText &widest);

// Gives a table the size that shows all its columns and rows, and no scroll bars: for the small
// tables of a page that scrolls as a whole.
void fitTableToContents(QTableWidget *table);
