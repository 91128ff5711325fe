/*
 * Bisects an interval and answers whether the middle is a usable cut, strictly between two ends
 * that are far enough apart.
 */
#include <AdvApprox_DichoCutting.hxx>

#include <Precision.hxx>

Standard_Boolean AdvApprox_DichoCutting::Value(const Standard_Real theA,
                                               const Standard_Real theB,
                                               Standard_Real&      theCuttingValue) const
{
  theCuttingValue = 0.5 * (theA + theB);
  return theB - theA > 2.0 * Precision::PConfusion() && theA < theCuttingValue && theCuttingValue < theB;
}
