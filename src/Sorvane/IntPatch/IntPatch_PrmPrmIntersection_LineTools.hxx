// The walking-line bookkeeping of the parametric/parametric intersection:
// whether a point lies on a line already found, adding a line in place of
// those it covers, choosing between a new march and the line it repeats,
// and the periodic adjustments of points and line ends.
//
// A point lies on a line when it is inside the line's three boxes and
// within the tolerance of one of its segments: across a segment, or, beyond
// a segment's ends, within the tolerance of one of them.  Periods are given
// in the order U1, V1, U2, V2, 0 meaning not periodic.
#ifndef IntPatch_PrmPrmIntersection_LineTools_HeaderFile
#define IntPatch_PrmPrmIntersection_LineTools_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntSurf_PntOn2S.hxx>

class IntWalk_PWalking;

class IntPatch_PrmPrmIntersection_LineTools
{
public:
  //! Whether P lies on theLine, a walking line.
  Standard_EXPORT static Standard_Boolean IsOnWalkingLine(const IntSurf_PntOn2S&     P,
                                                          const Handle(IntPatch_Line)& theLine,
                                                          const Standard_Real        theTol);

  //! Removes the walking lines whose middle point and vertices all lie on
  //! theLine, then appends theLine.
  Standard_EXPORT static void AppendWalkingLine(IntPatch_SequenceOfLine&     theLines,
                                                const Handle(IntPatch_Line)& theLine, const Standard_Real theTol);

  //! Removes line theIndex when the march holds more points, or as many
  //! over a strictly greater length; theIsDuplicate then becomes false.
  Standard_EXPORT static void KeepLongerLine(const IntWalk_PWalking& theMarch, const Standard_Integer theIndex,
                                             IntPatch_SequenceOfLine& theLines, Standard_Boolean& theIsDuplicate);

  //! P with each periodic parameter moved by one period towards the
  //! reference when it lies half a period or more away from it.
  Standard_EXPORT static IntSurf_PntOn2S ShiftByPeriods(const IntSurf_PntOn2S& P, const IntSurf_PntOn2S& theRef,
                                                        const Standard_Real thePeriods[4]);

  //! Moves the ends of lines of 10 points or more that sit on a periodic
  //! seam (at the first parameter f or at f + period of the surface) to the
  //! side of the seam where their neighbour point lies.
  Standard_EXPORT static void MoveEndsAcrossSeams(const Handle(Adaptor3d_HSurface)& S1,
                                                  const Handle(Adaptor3d_HSurface)& S2,
                                                  IntPatch_SequenceOfLine&          theLines);
};

#endif
