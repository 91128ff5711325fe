// Rational B-spline surface of a cylinder O + R (cos u X + sin u Y) + v Z:
// the whole turn in U (U-periodic) between V1 and V2, or the patch
// [U1, U2] x [V1, V2]; degree 1 in V.  V2 <= V1, U2 <= U1 or U2 - U1 > 2 pi
// raise Standard_DomainError.
#ifndef Convert_CylinderToBSplineSurface_HeaderFile
#define Convert_CylinderToBSplineSurface_HeaderFile

#include <Convert_ElementarySurfaceToBSplineSurface.hxx>
#include <gp_Cylinder.hxx>

class Convert_CylinderToBSplineSurface : public Convert_ElementarySurfaceToBSplineSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Convert_CylinderToBSplineSurface(const gp_Cylinder& theCylinder, const Standard_Real theV1,
                                                   const Standard_Real theV2);

  Standard_EXPORT Convert_CylinderToBSplineSurface(const gp_Cylinder& theCylinder, const Standard_Real theU1,
                                                   const Standard_Real theU2, const Standard_Real theV1,
                                                   const Standard_Real theV2);
};

#endif
