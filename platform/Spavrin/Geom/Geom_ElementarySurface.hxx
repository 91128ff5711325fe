// An elementary surface (abstract): plane, cylinder, cone, sphere or torus,
// placed on a gp_Ax3 that may be left-handed.  The parameterisations are
// those of ElSLib on the stored axes (see ElSLib.hxx); the surfaces are
// infinitely continuous.
//
// UReverse of a surface of revolution turns its Y direction (U becomes
// 2 pi - U); VReverse turns its main direction (see each class for V).
#ifndef Geom_ElementarySurface_HeaderFile
#define Geom_ElementarySurface_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>

DEFINE_STANDARD_HANDLE(Geom_ElementarySurface, Geom_Surface)

class Geom_ElementarySurface : public Geom_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  // The main axis becomes theA1 (X kept as far as possible).
  Standard_EXPORT void SetAxis(const gp_Ax1& theA1);
  void                 SetLocation(const gp_Pnt& theP) { myPos.SetLocation(theP); }
  void                 SetPosition(const gp_Ax3& theA3) { myPos = theA3; }

  const gp_Ax1& Axis() const { return myPos.Axis(); }
  const gp_Pnt& Location() const { return myPos.Location(); }
  const gp_Ax3& Position() const { return myPos; }

  Standard_EXPORT void          UReverse() override;
  Standard_EXPORT Standard_Real UReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT void          VReverse() override;
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;

  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCNu(const Standard_Integer N) const override;
  Standard_EXPORT Standard_Boolean IsCNv(const Standard_Integer N) const override;

  DEFINE_STANDARD_RTTI(Geom_ElementarySurface)

protected:
  explicit Geom_ElementarySurface(const gp_Ax3& theA3) : myPos(theA3) {}

  gp_Ax3 myPos;
};

#endif
