/*
 * Maps orientations through switches without any state; composing relies on reversing when the
 * parent is reversed.
 */
#include <TopAbs.hxx>

TopAbs_Orientation TopAbs::Reverse(const TopAbs_Orientation theOr)
{
  switch (theOr)
  {
    case TopAbs_FORWARD:  return TopAbs_REVERSED;
    case TopAbs_REVERSED: return TopAbs_FORWARD;
    default:              return theOr;
  }
}

TopAbs_Orientation TopAbs::Complement(const TopAbs_Orientation theOr)
{
  switch (theOr)
  {
    case TopAbs_FORWARD:  return TopAbs_REVERSED;
    case TopAbs_REVERSED: return TopAbs_FORWARD;
    case TopAbs_INTERNAL: return TopAbs_EXTERNAL;
    // External lands here, so applying the function twice gives back each of the four
    // orientations.
    default:              return TopAbs_INTERNAL;
  }
}

TopAbs_Orientation TopAbs::Compose(const TopAbs_Orientation theO1, const TopAbs_Orientation theO2)
{
  switch (theO1)
  {
    case TopAbs_FORWARD:  return theO2;
    // Two reversals cancel: reversed inside reversed gives forward.
    case TopAbs_REVERSED: return Reverse(theO2);
    default:              return theO1;
  }
}
