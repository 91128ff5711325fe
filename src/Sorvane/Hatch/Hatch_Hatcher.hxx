// The straight-line hatcher: hatch lines trimmed by straight lines or
// segments (the sides of a polygonal boundary, each with a number of the
// caller's choice), read back as the intervals of each line inside the
// boundary.
//
// With a boundary whose region lies on the left of each side, a crossing
// into the region is a start. An oriented hatcher uses the start flag of the
// first crossing of a line: a line whose first crossing is not a start
// begins inside, and its first interval starts at the start of the line.
// Two consequences callers must know:
// - oriented, a line whose first crossing is a start and whose number of
//   crossings is odd loses the last half-line (from the last crossing to
//   the end of the line), while a line beginning inside keeps its first one;
// - oriented, a line that crosses nothing (one that misses a bounded
//   boundary as well as one inside an unbounded region) is one interval
//   over the whole line.
// The start of a line is -DBL_MAX, its end +DBL_MAX; the interval ends that
// are the ends of the line report the trimming number 0 and parameter 0.
// The interval number is not checked against NbIntervals: an end beyond
// the crossings reads as the end of the line, while an interval number
// below 1, or one whose start lies beyond the crossings, raises
// Standard_OutOfRange.
#ifndef Hatch_Hatcher_HeaderFile
#define Hatch_Hatcher_HeaderFile

#include <Hatch_SequenceOfLine.hxx>

class gp_Dir2d;

class Hatch_Hatcher
{
public:
  DEFINE_STANDARD_ALLOC

  Hatch_Hatcher(const Standard_Real Tol, const Standard_Boolean Oriented = Standard_True) noexcept
      : myToler(Tol), myOrient(Oriented)
  {
  }

  void AddLine(const gp_Lin2d& L, const Hatch_LineForm T = Hatch_ANYLINE) { myLines.Append(Hatch_Line(L, T)); }

  // The line of direction D at signed distance Dist from the origin, on the
  // side of D turned a quarter turn anticlockwise.
  Standard_EXPORT void AddLine(const gp_Dir2d& D, const Standard_Real Dist);

  Standard_EXPORT void AddXLine(const Standard_Real X);
  Standard_EXPORT void AddYLine(const Standard_Real Y);

  // Trims by the whole line L.
  Standard_EXPORT void Trim(const gp_Lin2d& L, const Standard_Integer Index = 0);

  // Trims by the piece of L between the parameters Start and End.
  Standard_EXPORT void Trim(const gp_Lin2d& L, const Standard_Real Start, const Standard_Real End,
                            const Standard_Integer Index = 0);

  // Trims by the segment from P1 to P2; one no longer than the tolerance
  // trims nothing.
  Standard_EXPORT void Trim(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const Standard_Integer Index = 0);

  Standard_Integer NbLines() const noexcept { return myLines.Length(); }
  const gp_Lin2d&  Line(const Standard_Integer I) const { return myLines.Value(I).myLin; }
  Hatch_LineForm   LineForm(const Standard_Integer I) const { return myLines.Value(I).myForm; }

  // The X of an X line, the Y of a Y line; Standard_OutOfRange otherwise.
  Standard_EXPORT Standard_Real Coordinate(const Standard_Integer I) const;

  Standard_EXPORT Standard_Integer NbIntervals() const;
  Standard_EXPORT Standard_Integer NbIntervals(const Standard_Integer I) const;

  Standard_EXPORT Standard_Real Start(const Standard_Integer I, const Standard_Integer J) const;
  Standard_EXPORT void StartIndex(const Standard_Integer I, const Standard_Integer J, Standard_Integer& Index,
                                  Standard_Real& Par2) const;
  Standard_EXPORT Standard_Real End(const Standard_Integer I, const Standard_Integer J) const;
  Standard_EXPORT void EndIndex(const Standard_Integer I, const Standard_Integer J, Standard_Integer& Index,
                                Standard_Real& Par2) const;

private:
  // The entry numbers of the start and the end of interval J of line L:
  // 0 stands for the start of the line, an end above the count for its end.
  void interval(const Hatch_Line& L, Standard_Integer J, Standard_Integer& theStart,
                Standard_Integer& theEnd) const noexcept;
  // The crossing that starts (isStart) or ends interval J of L, or null for
  // an end of the line; raises for an entry that does not exist.
  const Hatch_Parameter* entry(const Hatch_Line& L, Standard_Integer J, Standard_Boolean isStart) const;

  Standard_Real        myToler;
  Hatch_SequenceOfLine myLines;
  Standard_Boolean     myOrient;
};

#endif
