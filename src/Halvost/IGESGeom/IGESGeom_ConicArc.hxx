// Conic arc (type 104): an arc of the conic A x^2 + B x y + C y^2 + D x +
// E y + F = 0 in the plane z = ZT of the definition space, from the start
// point to the end point.  Forms: 0 conic of unstated kind, 1 ellipse, 2
// hyperbola, 3 parabola.
#ifndef IGESGeom_ConicArc_HeaderFile
#define IGESGeom_ConicArc_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_ConicArc, IGESData_IGESEntity)

class IGESGeom_ConicArc : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_ConicArc();

  // Stores the values; sets type 104 and keeps a form other than 0, else
  // takes ComputedFormNumber().
  Standard_EXPORT void Init(const Standard_Real A,
                            const Standard_Real B,
                            const Standard_Real C,
                            const Standard_Real D,
                            const Standard_Real E,
                            const Standard_Real F,
                            const Standard_Real theZT,
                            const gp_XY&        theStart,
                            const gp_XY&        theEnd);

  // Sets the computed form when the stored one differs; true when it did.
  Standard_EXPORT Standard_Boolean OwnCorrect();

  // The kind of the conic by its equation: 1 ellipse, 2 hyperbola, 3
  // parabola, 0 degenerate, imaginary or undecided.
  Standard_EXPORT Standard_Integer ComputedFormNumber() const;

  Standard_EXPORT void Equation(
      Standard_Real& A, Standard_Real& B, Standard_Real& C, Standard_Real& D, Standard_Real& E, Standard_Real& F) const;
  Standard_Real ZPlane() const noexcept { return myZT; }
  gp_Pnt2d      StartPoint() const { return gp_Pnt2d(myStart); }
  gp_Pnt2d      EndPoint() const { return gp_Pnt2d(myEnd); }
  // The points (x, y, ZT), moved by the entity's location when it has one.
  Standard_EXPORT gp_Pnt TransformedStartPoint() const;
  Standard_EXPORT gp_Pnt TransformedEndPoint() const;

  // The kind by the stored form, by the computed one for form 0.
  Standard_EXPORT Standard_Boolean IsFromEllipse() const;
  Standard_EXPORT Standard_Boolean IsFromHyperbola() const;
  Standard_EXPORT Standard_Boolean IsFromParabola() const;
  // True when the start and end points are exactly equal.
  Standard_EXPORT Standard_Boolean IsClosed() const;

  // (0, 0, 1), and that direction moved by the linear part of the location.
  Standard_EXPORT gp_Dir Axis() const;
  Standard_EXPORT gp_Dir TransformedAxis() const;

  // The centre (the vertex of a parabola), the main axis in the plane (a
  // unit vector along the major axis of an ellipse, the transverse axis of
  // a hyperbola, into the opening of a parabola; (1, 0) for a circle) and
  // the radii: minor and major semi-axes of an ellipse, conjugate and
  // transverse semi-axes of a hyperbola, the parameter (twice the focal
  // distance) of a parabola in both.  A conic of form 0 may give infinite
  // or undefined centre and radii.
  Standard_EXPORT void ComputedDefinition(Standard_Real& theXCen,
                                          Standard_Real& theYCen,
                                          Standard_Real& theXAx,
                                          Standard_Real& theYAx,
                                          Standard_Real& theRMin,
                                          Standard_Real& theRMax) const;
  // The same as a centre (x, y, ZT) and a 3D axis; moved by the location
  // (the axis by its linear part) in the transformed form.
  Standard_EXPORT void
  Definition(gp_Pnt& theCenter, gp_Dir& theMainAxis, Standard_Real& theRMin, Standard_Real& theRMax) const;
  Standard_EXPORT void
  TransformedDefinition(gp_Pnt& theCenter, gp_Dir& theMainAxis, Standard_Real& theRMin, Standard_Real& theRMax) const;

  DEFINE_STANDARD_RTTI(IGESGeom_ConicArc)

private:
  Standard_Integer kind() const;

  Standard_Real myA, myB, myC, myD, myE, myF;
  Standard_Real myZT;
  gp_XY         myStart;
  gp_XY         myEnd;
};

#endif
