// A parabola of the plane: O + U^2 / (4 F) X + U Y on its frame, O the
// apex, X the axis of symmetry towards the opening, F the focal length.
// The range is infinite.  A negative focal length raises
// Standard_ConstructionError; F = 0 degenerates to the half-line along X.
// A similarity of scale s maps the point at U to the point at |s| U.
#ifndef Geom2d_Parabola_HeaderFile
#define Geom2d_Parabola_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Parab2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Parabola, Geom2d_Conic)

class Geom2d_Parabola : public Geom2d_Conic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom2d_Parabola(const gp_Parab2d& theP);
  Standard_EXPORT Geom2d_Parabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                                  const Standard_Boolean theSense = Standard_True);
  Standard_EXPORT Geom2d_Parabola(const gp_Ax22d& theA, const Standard_Real theFocal);

  Standard_EXPORT void SetParab2d(const gp_Parab2d& theP);
  Standard_EXPORT void SetFocal(const Standard_Real theFocal);

  Standard_Real Focal() const { return myFocal; }
  gp_Parab2d    Parab2d() const { return gp_Parab2d(myPos, myFocal); }
  // O + F X.
  Standard_EXPORT gp_Pnt2d Focus() const;
  // The directrix: the line through O - F X along Y.
  Standard_EXPORT gp_Ax2d Directrix() const;
  // The semi-latus rectum, 2 F.
  Standard_Real Parameter() const { return 2.0 * myFocal; }

  Standard_EXPORT Standard_Real Eccentricity() const override;

  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const override;
  Standard_EXPORT Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;

  Standard_EXPORT void     D0(const Standard_Real U, gp_Pnt2d& theP) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  Standard_EXPORT void     D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                              gp_Vec2d& theV3) const override;
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                    Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_Parabola)

private:
  Standard_Real myFocal;
};

#endif
