// An infinite line of space: the point at parameter U is Location + U * D,
// D the unit direction, so U is the signed arc length from the location.
// The range is (-Precision::Infinite(), +Precision::Infinite()); the line is
// neither closed nor periodic, and infinitely continuous.  Reverse turns D
// (ReversedParameter(U) = -U); a transformation scales the parameter by the
// absolute value of its scale factor.
#ifndef Geom_Line_HeaderFile
#define Geom_Line_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>

DEFINE_STANDARD_HANDLE(Geom_Line, Geom_Curve)

class Geom_Line : public Geom_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Line(const gp_Ax1& theA1) : myPos(theA1) {}
  explicit Geom_Line(const gp_Lin& theL) : myPos(theL.Position()) {}
  Geom_Line(const gp_Pnt& theP, const gp_Dir& theV) : myPos(theP, theV) {}

  void SetLin(const gp_Lin& theL) { myPos = theL.Position(); }
  void SetDirection(const gp_Dir& theV) { myPos.SetDirection(theV); }
  void SetLocation(const gp_Pnt& theP) { myPos.SetLocation(theP); }
  void SetPosition(const gp_Ax1& theA1) { myPos = theA1; }

  gp_Lin        Lin() const { return gp_Lin(myPos); }
  const gp_Ax1& Position() const { return myPos; }

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const override;
  Standard_EXPORT Standard_Real ParametricTransformation(const gp_Trsf& theT) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  Standard_EXPORT void   D0(const Standard_Real U, gp_Pnt& theP) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                            gp_Vec& theV3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_Line)

private:
  gp_Ax1 myPos;
};

#endif
