#include <Convert_ConeToBSplineSurface.hxx>

#include <Convert_UnitArc.hxx>

#include <cmath>

namespace
{
// The generatrix from V1 to V2 as (distance to the axis, height).
void generatrix(const gp_Cone& theCone, const Standard_Real theV, Standard_Real& theR, Standard_Real& theZ)
{
  theR = theCone.RefRadius() + theV * std::sin(theCone.SemiAngle());
  theZ = theV * std::cos(theCone.SemiAngle());
}
} // namespace

Convert_ConeToBSplineSurface::Convert_ConeToBSplineSurface(const gp_Cone& theCone, const Standard_Real theV1,
                                                           const Standard_Real theV2)
{
  double aR1, aZ1, aR2, aZ2;
  generatrix(theCone, theV1, aR1, aZ1);
  generatrix(theCone, theV2, aR2, aZ2);
  sweep(theCone.Position(), Convert_UnitArc::PeriodicCircle(), segment(aR1, aZ1, aR2, aZ2, theV1, theV2));
}

Convert_ConeToBSplineSurface::Convert_ConeToBSplineSurface(const gp_Cone& theCone, const Standard_Real theU1,
                                                           const Standard_Real theU2, const Standard_Real theV1,
                                                           const Standard_Real theV2)
{
  double aR1, aZ1, aR2, aZ2;
  generatrix(theCone, theV1, aR1, aZ1);
  generatrix(theCone, theV2, aR2, aZ2);
  sweep(theCone.Position(), Convert_UnitArc(Convert_TgtThetaOver2, theU1, theU2),
        segment(aR1, aZ1, aR2, aZ2, theV1, theV2));
}
