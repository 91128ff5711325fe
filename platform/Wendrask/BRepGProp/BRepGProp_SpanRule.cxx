/*
 * Resets the span rule for a new face: it sizes the rung tables from the breaks and clears the
 * short flag before Spans is used.
 */
#include <BRepGProp_SpanRule.hxx>

namespace
{
// The rungs kept along one direction at most.
constexpr std::size_t THE_MAX_RUNGS = std::size_t(1) << 20;
} // namespace

void BRepGProp_SpanRule::Prepare(const std::vector<double>& theUBreaks, const std::vector<double>& theVBreaks,
                                 const double theU0, const double theU1, const double theV0, const double theV1,
                                 const double theMean)
{
  myBreaks[0] = &theUBreaks;
  myBreaks[1] = &theVBreaks;
  for (int d = 0; d < 2; ++d)
  {
    const std::size_t aNbAlong = myBreaks[d]->size() + 1, aNbAcross = myBreaks[1 - d]->size() + 1;
    // With 3 breaks along and 1 across, 4 spans times 3 rows make 12 rungs.
    myNbRows[d] = aNbAlong * (aNbAcross + 1) <= THE_MAX_RUNGS ? aNbAcross + 1 : 2;
    myRungs[d].assign(aNbAlong * myNbRows[d], Rung());
  }
  myBox[0] = theU0;
  myBox[1] = theU1;
  myBox[2] = theV0;
  myBox[3] = theV1;
  myMean   = theMean;
  myShort  = false;
}
