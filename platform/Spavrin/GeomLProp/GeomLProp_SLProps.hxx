// Local properties of a surface at a parameter pair: point, derivatives,
// tangents, normal and curvatures.  The surface is evaluated at the
// parameters whatever its bounds.
//
// theN (0 .. 2) is the highest derivative order computed; theResolution is
// the length below which a derivative or the normal vector counts as null.
// The normal is unit(D1U ^ D1V), defined where D1U and D1V are not null
// nor parallel (CSLib).  The curvatures are the normal curvatures
// II(d) / I(d) measured along that normal (a sphere with its outward normal
// has both curvatures -1/R), defined with the normal when theN is 2;
// MaxCurvature >= MinCurvature, MeanCurvature their mean and
// GaussianCurvature their product.  CurvatureDirections gives the unit
// tangent directions of the maximum and the minimum; at an umbilic (equal
// curvatures within theResolution) the maximum direction is that of D1U
// (of D1V when D1U is null) and the minimum its turn by a quarter about the
// normal.  Asking for what is not defined raises Standard_DomainError; a
// derivative beyond theN raises Standard_OutOfRange.
#ifndef GeomLProp_SLProps_HeaderFile
#define GeomLProp_SLProps_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Dir.hxx>

class GeomLProp_SLProps
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomLProp_SLProps(const Handle(Geom_Surface)& theS, const Standard_Real U, const Standard_Real V,
                                    const Standard_Integer theN, const Standard_Real theResolution);
  Standard_EXPORT GeomLProp_SLProps(const Handle(Geom_Surface)& theS, const Standard_Integer theN,
                                    const Standard_Real theResolution);
  // Without a surface: give it by SetSurface, then the parameters.
  Standard_EXPORT GeomLProp_SLProps(const Standard_Integer theN, const Standard_Real theResolution);

  Standard_EXPORT void SetSurface(const Handle(Geom_Surface)& theS);
  Standard_EXPORT void SetParameters(const Standard_Real U, const Standard_Real V);

  const gp_Pnt&                 Value() const { return myPnt; }
  Standard_EXPORT const gp_Vec& D1U();
  Standard_EXPORT const gp_Vec& D1V();
  Standard_EXPORT const gp_Vec& D2U();
  Standard_EXPORT const gp_Vec& D2V();
  Standard_EXPORT const gp_Vec& DUV();

  Standard_EXPORT Standard_Boolean IsTangentUDefined();
  Standard_EXPORT void             TangentU(gp_Dir& theD);
  Standard_EXPORT Standard_Boolean IsTangentVDefined();
  Standard_EXPORT void             TangentV(gp_Dir& theD);

  Standard_EXPORT Standard_Boolean IsNormalDefined();
  Standard_EXPORT const gp_Dir&    Normal();

  Standard_EXPORT Standard_Boolean IsCurvatureDefined();
  Standard_EXPORT Standard_Boolean IsUmbilic();
  Standard_EXPORT Standard_Real    MaxCurvature();
  Standard_EXPORT Standard_Real    MinCurvature();
  Standard_EXPORT void             CurvatureDirections(gp_Dir& theMax, gp_Dir& theMin);
  Standard_EXPORT Standard_Real    MeanCurvature();
  Standard_EXPORT Standard_Real    GaussianCurvature();

private:
  void checkOrder() const;
  // Computes the curvatures once; raises when they are not defined.
  void curvatures();

  Handle(Geom_Surface) mySurface;
  Standard_Real        myU, myV;
  Standard_Integer     myDerOrder;
  Standard_Real        myLinTol;
  gp_Pnt               myPnt;
  gp_Vec               myD1U, myD1V, myD2U, myD2V, myDUV;
  gp_Dir               myNormal;
  // 0 unknown, 1 defined, -1 undefined.
  Standard_Integer myNormalStatus;
  Standard_Integer myCurvatureStatus;
  Standard_Real    myMaxCurv, myMinCurv;
  gp_Dir           myMaxDir, myMinDir;
};

#endif
