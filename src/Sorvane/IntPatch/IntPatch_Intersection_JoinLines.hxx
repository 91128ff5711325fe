// Joining of walking lines cut into pieces at arbitrary points: two walking
// lines sharing an end point (within 1e-7 in space) become one, unless the
// joint must stay cut, on a bound of a parameter domain or on a seam of a
// periodic parameter; isolated points at the ends of a walking line are
// dropped.  Lines of other kinds are never modified.
//
// Periods are given in the order U1, U2, V1, V2 (0: not periodic), bounds
// as first U, last U, first V, last V of surface 1, then of surface 2.
#ifndef IntPatch_Intersection_JoinLines_HeaderFile
#define IntPatch_Intersection_JoinLines_HeaderFile

#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_PntOn2S.hxx>

class IntPatch_Intersection_JoinLines
{
public:
  DEFINE_STANDARD_ALLOC

  // Works in place, from the first line on, and stops at the first line
  // that is not a walking line.  Tol3D is the tolerance of the vertices
  // recomputed on a joined line.  Walking lines of fewer than two points
  // are left as they are: they join nothing and drop no point.
  Standard_EXPORT static void JoinWalkingLines(IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points,
                                               const Standard_Real Tol3D, const Standard_Real U1Period,
                                               const Standard_Real U2Period, const Standard_Real V1Period,
                                               const Standard_Real V2Period, const Standard_Real U1First,
                                               const Standard_Real U1Last, const Standard_Real V1First,
                                               const Standard_Real V1Last, const Standard_Real U2First,
                                               const Standard_Real U2Last, const Standard_Real V2First,
                                               const Standard_Real V2Last);

  // A joint at Joint between lines whose points next to it are P1 and P2 is
  // blocked when, in one of U1, V1, U2, V2, a domain bound lies strictly
  // between P1 and P2, or a multiple of the period lies between them
  // (bounds included), or the joint lies on a bound or a multiple of the
  // period.
  Standard_EXPORT static Standard_Boolean IsJoinBlocked(
      const IntSurf_PntOn2S& P1, const IntSurf_PntOn2S& P2, const IntSurf_PntOn2S& Joint,
      const Standard_Real U1Period, const Standard_Real U2Period, const Standard_Real V1Period,
      const Standard_Real V2Period, const Standard_Real U1First, const Standard_Real U1Last,
      const Standard_Real V1First, const Standard_Real V1Last, const Standard_Real U2First,
      const Standard_Real U2Last, const Standard_Real V2First, const Standard_Real V2Last);

  // With a <= b: 0 when T is 0 or no multiple of T lies in [a, b];
  // otherwise 2 when b is a multiple and a lies in an earlier period, or
  // when a is a multiple and b in the same period, and 1 in the other cases.
  Standard_EXPORT static Standard_Integer PeriodCrossingCode(const Standard_Real a, const Standard_Real b,
                                                             const Standard_Real T);
};

#endif
