#pragma once

class SimKeypad;

// Memory areas of a keypad holding a time-lock configuration: weekly time locks (areas 1..3),
// closing and opening periods in the first layout (areas 4, 5) and in the pooled second layout
// (areas 10, 11), the daylight-saving table (area 6, a record for each of 31 years from
// firstDstYear), and the blocks that newer firmware reads plainly (0x100: the three weekly locks;
// 0x110: 60 period records of 18 bytes, in a layout of that firmware's own; 0x130: the
// daylight-saving table followed by two reserved bytes).
void fillTimeLockAreas(SimKeypad &keypad, int firstDstYear);
