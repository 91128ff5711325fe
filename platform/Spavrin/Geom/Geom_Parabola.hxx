// A parabola of space on a frame whose location is the apex and whose X
// direction is the axis of symmetry, towards the opening: the point at U is
// O + U^2 / (4 F) X + U Y, F the focal length (>= 0, else
// Standard_ConstructionError; 0 gives the line O + U X).  The range is
// infinite; ReversedParameter(U) = -U, and a transformation scales the
// parameter by the absolute value of its scale factor.
#ifndef Geom_Parabola_HeaderFile
#define Geom_Parabola_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Parab.hxx>

DEFINE_STANDARD_HANDLE(Geom_Parabola, Geom_Conic)

class Geom_Parabola : public Geom_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Parabola(const gp_Parab& theP) : Geom_Conic(theP.Position()), myFocal(theP.Focal()) {}
  Standard_EXPORT Geom_Parabola(const gp_Ax2& theA2, const Standard_Real theFocal);

  Standard_EXPORT void SetParab(const gp_Parab& theP);
  Standard_EXPORT void SetFocal(const Standard_Real theFocal);

  gp_Parab      Parab() const { return gp_Parab(myPos, myFocal); }
  Standard_Real Focal() const { return myFocal; }

  Standard_EXPORT Standard_Real    ReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT Standard_Real    TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const override;
  Standard_EXPORT Standard_Real    ParametricTransformation(const gp_Trsf& theT) const override;
  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;

  Standard_EXPORT void   D0(const Standard_Real U, gp_Pnt& theP) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                            gp_Vec& theV3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_Parabola)

private:
  Standard_Real myFocal;
};

#endif
