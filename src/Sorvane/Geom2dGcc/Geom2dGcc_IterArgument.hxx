// One argument of an iterative circle solver as its construction reads it:
// a qualified curve, circle or line, a point, or (unqualified) the locus of
// the centre.  It evaluates the argument at its variable and tells whether
// a found circle stands to it as its qualifier asks: a curve's enclosing
// and enclosed want the centre on the left of its direction, outside on its
// right; a circle's enclosing, enclosed and outside want the solution
// around it, inside it or outside it; a line's enclosed wants the centre on
// its left, outside on its right.  A point passes every test.
#ifndef Geom2dGcc_IterArgument_HeaderFile
#define Geom2dGcc_IterArgument_HeaderFile

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <gp.hxx>

#include <cmath>

class Geom2dGcc_IterArgument
{
public:
  enum Kind
  {
    Curve,
    Circle,
    Line,
    Point
  };

  // The qualified arguments raise GccEnt_BadQualifier for a qualifier that
  // does not apply.
  static Geom2dGcc_IterArgument of(const Geom2dGcc_QCurve& theQ, const Standard_Real theStart)
  {
    GccAna_Guard::CircleOfCircle(theQ.Qualifier());
    return locus(theQ.Qualified(), theStart, theQ.Qualifier());
  }

  static Geom2dGcc_IterArgument of(const GccEnt_QualifiedCirc& theQ, const Standard_Real theStart)
  {
    GccAna_Guard::CircleOfCircle(theQ.Qualifier());
    return locus(theQ.Qualified(), theStart, theQ.Qualifier());
  }

  static Geom2dGcc_IterArgument of(const GccEnt_QualifiedLin& theQ, const Standard_Real theStart)
  {
    GccAna_Guard::Line(theQ.Qualifier());
    return locus(theQ.Qualified(), theStart, theQ.Qualifier());
  }

  static Geom2dGcc_IterArgument of(const gp_Pnt2d& theP, const Standard_Real theStart = M_PI)
  {
    Geom2dGcc_IterArgument a(Point, GccEnt_noqualifier, theStart);
    a.pnt = theP;
    return a;
  }

  static Geom2dGcc_IterArgument locus(const Geom2dAdaptor_Curve& theC, const Standard_Real theStart,
                                      const GccEnt_Position theQ = GccEnt_unqualified)
  {
    Geom2dGcc_IterArgument a(Curve, theQ, theStart);
    a.curve = theC;
    return a;
  }

  static Geom2dGcc_IterArgument locus(const gp_Circ2d& theC, const Standard_Real theStart,
                                      const GccEnt_Position theQ = GccEnt_unqualified)
  {
    Geom2dGcc_IterArgument a(Circle, theQ, theStart);
    a.circ = theC;
    return a;
  }

  static Geom2dGcc_IterArgument locus(const gp_Lin2d& theL, const Standard_Real theStart,
                                      const GccEnt_Position theQ = GccEnt_unqualified)
  {
    Geom2dGcc_IterArgument a(Line, theQ, theStart);
    a.lin = theL;
    return a;
  }

  // The geometry of a qualified argument, as the tangency equations take it.
  static Geom2dAdaptor_Curve Geometry(const Geom2dGcc_QCurve& theQ) { return theQ.Qualified(); }
  static gp_Circ2d           Geometry(const GccEnt_QualifiedCirc& theQ) { return theQ.Qualified(); }
  static gp_Lin2d            Geometry(const GccEnt_QualifiedLin& theQ) { return theQ.Qualified(); }
  static const gp_Pnt2d&     Geometry(const gp_Pnt2d& theP) { return theP; }

  // A point as the equations of three tangencies take it: the circle of
  // radius 0 on it.
  gp_Circ2d asCircle() const { return kind == Point ? gp_Circ2d(gp_Ax2d(pnt, gp_Dir2d(1.0, 0.0)), 0.0) : circ; }

  gp_Pnt2d value(const Standard_Real u) const
  {
    gp_Pnt2d P;
    gp_Vec2d T;
    d1(u, P, T);
    return P;
  }

  // A point's tangent is the unit vector (-sin u, cos u).
  void d1(const Standard_Real u, gp_Pnt2d& P, gp_Vec2d& T) const
  {
    switch (kind)
    {
      case Curve:
        Geom2dGcc_CurveTool::D1(curve, u, P, T);
        break;
      case Circle:
        ElCLib::CircleD1(u, circ.Position(), circ.Radius(), P, T);
        break;
      case Line:
        ElCLib::LineD1(u, lin.Position(), P, T);
        break;
      case Point:
        P = pnt;
        T = gp_Vec2d(-std::sin(u), std::cos(u));
    }
  }

  // Whether the circle of centre C and radius R, touching the argument at
  // P with tangent T, stands to it as qualified.
  Standard_Boolean accepts(const gp_Pnt2d& C, const Standard_Real R, const gp_Pnt2d& P, const gp_Vec2d& T) const
  {
    if (q == GccEnt_unqualified || kind == Point)
      return Standard_True;
    switch (kind)
    {
      case Curve: {
        const gp_Vec2d      V(P, C);
        const Standard_Real a =
          V.Magnitude() < gp::Resolution() || T.Magnitude() < gp::Resolution() ? 0.0 : V.Angle(T);
        return q == GccEnt_outside ? a >= 0.0 : a <= 0.0;
      }
      case Circle: {
        const Standard_Real Rc = circ.Radius(), d = circ.Location().Distance(C);
        if (q == GccEnt_enclosing)
          return R >= Rc && R >= d;
        if (q == GccEnt_enclosed)
          return Rc >= R && Rc >= d;
        return d >= R && d >= Rc;
      }
      default: {
        const gp_XY         n(-lin.Direction().Y(), lin.Direction().X());
        const Standard_Real s = (C.XY() - lin.Location().XY()).Dot(n);
        return q == GccEnt_enclosed ? s >= 0.0 : s <= 0.0;
      }
    }
  }

  Kind                kind;
  GccEnt_Position     q;
  Standard_Real       start;
  Geom2dAdaptor_Curve curve;
  gp_Circ2d           circ;
  gp_Lin2d            lin;
  gp_Pnt2d            pnt;

private:
  Geom2dGcc_IterArgument(const Kind theKind, const GccEnt_Position theQ, const Standard_Real theStart)
      : kind(theKind), q(theQ), start(theStart)
  {
  }
};

#endif
