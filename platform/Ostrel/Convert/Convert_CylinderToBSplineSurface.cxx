#include <Convert_CylinderToBSplineSurface.hxx>

#include <Convert_UnitArc.hxx>

Convert_CylinderToBSplineSurface::Convert_CylinderToBSplineSurface(const gp_Cylinder& theCylinder,
                                                                   const Standard_Real theV1,
                                                                   const Standard_Real theV2)
{
  const double aR = theCylinder.Radius();
  sweep(theCylinder.Position(), Convert_UnitArc::PeriodicCircle(), segment(aR, theV1, aR, theV2, theV1, theV2));
}

Convert_CylinderToBSplineSurface::Convert_CylinderToBSplineSurface(const gp_Cylinder& theCylinder,
                                                                   const Standard_Real theU1,
                                                                   const Standard_Real theU2,
                                                                   const Standard_Real theV1,
                                                                   const Standard_Real theV2)
{
  const double aR = theCylinder.Radius();
  sweep(theCylinder.Position(), Convert_UnitArc(Convert_TgtThetaOver2, theU1, theU2),
        segment(aR, theV1, aR, theV2, theV1, theV2));
}
