#include <Convert_EllipseToBSplineCurve.hxx>

#include <Convert_UnitArc.hxx>

#include <cmath>

Convert_EllipseToBSplineCurve::Convert_EllipseToBSplineCurve(const gp_Elips2d&                   theConic,
                                                           const Convert_ParameterisationType theParameterisation)
{
  const Convert_ParameterisationType aType =
    theParameterisation == Convert_TgtThetaOver2 ? Convert_TgtThetaOver2_3 : theParameterisation;
  setFromUnitArc(Convert_UnitArc(aType, 0.0, 2.0 * M_PI), theConic.Position(), theConic.MajorRadius(),
                 theConic.MinorRadius());
}

Convert_EllipseToBSplineCurve::Convert_EllipseToBSplineCurve(const gp_Elips2d& theConic, const Standard_Real theU1,
                                                           const Standard_Real                theU2,
                                                           const Convert_ParameterisationType theParameterisation)
{
  setFromUnitArc(Convert_UnitArc(theParameterisation, theU1, theU2), theConic.Position(), theConic.MajorRadius(),
                 theConic.MinorRadius());
}
