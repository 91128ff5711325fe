// The form of a hatch line: of constant X, of constant Y, or general.
#ifndef Hatch_LineForm_HeaderFile
#define Hatch_LineForm_HeaderFile

enum Hatch_LineForm
{
  Hatch_XLINE,
  Hatch_YLINE,
  Hatch_ANYLINE
};

#endif
