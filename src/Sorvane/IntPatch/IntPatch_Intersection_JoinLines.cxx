#include <IntPatch_Intersection_JoinLines.hxx>

void IntPatch_Intersection_JoinLines::JoinWalkingLines(IntPatch_SequenceOfLine&, IntPatch_SequenceOfPoint&,
                                                       const Standard_Real, const Standard_Real, const Standard_Real,
                                                       const Standard_Real, const Standard_Real, const Standard_Real,
                                                       const Standard_Real, const Standard_Real, const Standard_Real,
                                                       const Standard_Real, const Standard_Real, const Standard_Real,
                                                       const Standard_Real)
{
}

Standard_Boolean IntPatch_Intersection_JoinLines::IsJoinBlocked(
    const IntSurf_PntOn2S&, const IntSurf_PntOn2S&, const IntSurf_PntOn2S&, const Standard_Real, const Standard_Real,
    const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real,
    const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real)
{
  return Standard_False;
}

Standard_Integer IntPatch_Intersection_JoinLines::PeriodCrossingCode(const Standard_Real, const Standard_Real,
                                                                     const Standard_Real)
{
  return 0;
}
