#include <BRepGProp_SpanRule.hxx>

void BRepGProp_SpanRule::Prepare(const std::size_t theNbU, const std::size_t theNbV, const double theU0,
                                 const double theU1, const double theV0, const double theV1, const double theMean)
{
  myRungs[0].assign(theNbU + 1, Rung());
  myRungs[1].assign(theNbV + 1, Rung());
  myBox[0] = theU0;
  myBox[1] = theU1;
  myBox[2] = theV0;
  myBox[3] = theV1;
  myMean   = theMean;
  myShort  = false;
}
