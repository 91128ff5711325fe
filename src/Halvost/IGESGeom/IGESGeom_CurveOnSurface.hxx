// Curve on a parametric surface (type 142, form 0): the surface, the curve
// in its parameter space (curve B), the curve in model space (curve C), the
// way the curve was made (creation mode: 0 unspecified, 1 projection, 2
// intersection of two surfaces, 3 isoparametric) and the representation its
// sender prefers (0 unspecified, 1 curve B, 2 curve C, 3 both).  Either
// curve may be null; the check asks for at least one.
#ifndef IGESGeom_CurveOnSurface_HeaderFile
#define IGESGeom_CurveOnSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_CurveOnSurface, IGESData_IGESEntity)

class IGESGeom_CurveOnSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_CurveOnSurface();

  // Stores the values as given (no test); sets type 142, form 0.
  Standard_EXPORT void Init(const Standard_Integer             theMode,
                            const Handle(IGESData_IGESEntity)& theSurface,
                            const Handle(IGESData_IGESEntity)& theCurveUV,
                            const Handle(IGESData_IGESEntity)& theCurve3D,
                            const Standard_Integer             thePreference);

  Standard_Integer                   CreationMode() const noexcept { return myMode; }
  const Handle(IGESData_IGESEntity)& Surface() const noexcept { return mySurface; }
  const Handle(IGESData_IGESEntity)& CurveUV() const noexcept { return myCurveUV; }
  const Handle(IGESData_IGESEntity)& Curve3D() const noexcept { return myCurve3D; }
  Standard_Integer                   PreferenceMode() const noexcept { return myPreference; }

  DEFINE_STANDARD_RTTI(IGESGeom_CurveOnSurface)

private:
  Standard_Integer            myMode;
  Handle(IGESData_IGESEntity) mySurface;
  Handle(IGESData_IGESEntity) myCurveUV;
  Handle(IGESData_IGESEntity) myCurve3D;
  Standard_Integer            myPreference;
};

#endif
