// An infinite line of the plane: the point at U is Location + U Direction,
// so U is the signed arc length from the location.  The range is
// (-Precision::Infinite(), +Precision::Infinite()).
#ifndef Geom2d_Line_HeaderFile
#define Geom2d_Line_HeaderFile

#include <Geom2d_Curve.hxx>
#include <gp_Lin2d.hxx>

// Stores a line as one gp_Ax2d, a point with a unit direction, which the constructors, setters and
// accessors here read and write directly. gp_Lin2d serves as an exchange form and for Distance,
// and is built from the axis on demand. Evaluation, reversal, transformation and copying are
// declared as overrides of the curve interface.
DEFINE_STANDARD_HANDLE(Geom2d_Line, Geom2d_Curve)

class Geom2d_Line : public Geom2d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom2d_Line(const gp_Ax2d& theA) : myPos(theA) {}
  explicit Geom2d_Line(const gp_Lin2d& theL) : myPos(theL.Position()) {}
  Geom2d_Line(const gp_Pnt2d& theP, const gp_Dir2d& theV) : myPos(theP, theV) {}

  // The zero of U moves to theL's location.
  void SetLin2d(const gp_Lin2d& theL) { myPos = theL.Position(); }
  // Turns the line about its location, so the point at U = 0 stays where it is.
  void SetDirection(const gp_Dir2d& theV) { myPos.SetDirection(theV); }
  // Sliding the location by 3 along the direction keeps the same set of points but lowers the
  // parameter of a given point by 3.
  void SetLocation(const gp_Pnt2d& theP) { myPos.SetLocation(theP); }
  void SetPosition(const gp_Ax2d& theA) { myPos = theA; }

  // Returned by value, so changing the result does not change this line.
  gp_Lin2d        Lin2d() const { return gp_Lin2d(myPos); }
  // The references returned here and below point into myPos: they follow later setter calls and
  // must not outlive the line.
  const gp_Dir2d& Direction() const { return myPos.Direction(); }
  const gp_Pnt2d& Location() const { return myPos.Location(); }
  const gp_Ax2d&  Position() const { return myPos; }

  // Distance from theP to the line.
  Standard_Real Distance(const gp_Pnt2d& theP) const { return Lin2d().Distance(theP); }

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;
  // U times the absolute scale factor of theT.
  Standard_EXPORT Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const override;
  Standard_EXPORT Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  Standard_EXPORT void     D0(const Standard_Real U, gp_Pnt2d& theP) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  Standard_EXPORT void     D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                              gp_Vec2d& theV3) const override;
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                    Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_Line)

private:
  // The direction is a gp_Dir2d, of unit length, which is what makes U a length.
  gp_Ax2d myPos;
};

#endif
