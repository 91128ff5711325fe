// Closed-form intersection of two elementary surfaces (plane, cylinder,
// sphere, cone, torus) whenever it is made of elementary objects: isolated
// points, lines, circles, ellipses, a parabola or a hyperbola.  The result
// may also tell that the surfaces coincide, that they do not meet, or that
// the intersection is not elementary (the caller then needs a general
// intersector).
//
// Solutions are kept in up to four slots, each a point, a direction and a
// size; how they are read depends on the result kind:
//  - points:    point i is pt i;
//  - lines:     line i passes through pt i along dir i;
//  - circles:   centre pt i, normal dir i, radius param i;
//  - point and circle: the slot whose radius is 0 holds the point;
//  - ellipses:  ellipse 1 on (pt1, dir1, X dir2) with radii param1,
//               param1bis; ellipse 2 on (pt2, dir2, X dir1), param2, param2bis;
//  - parabola:  apex pt1, normal dir1, axis dir2, focal length param1;
//  - hyperbola: branch 1 on (pt1, dir1, X dir2), radii param1, param1bis;
//               branch 2 on (pt2, dir1, X -dir2), radii param2, param2bis.
// Only the fifteen argument orders below exist; a caller with the surfaces in
// the other order swaps them.
#ifndef IntAna_QuadQuadGeo_HeaderFile
#define IntAna_QuadQuadGeo_HeaderFile

#include <IntAna_GeoResultKind.hxx>

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

class gp_Pln;
class gp_Cylinder;
class gp_Sphere;
class gp_Cone;
class gp_Torus;
class gp_Lin;
class gp_Circ;
class gp_Elips;
class gp_Parab;
class gp_Hypr;

class IntAna_QuadQuadGeo
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done; kind empty.
  Standard_EXPORT IntAna_QuadQuadGeo();

  // TolAng is compared with sines and cosines of angles, Tol with distances;
  // H is a length along the cylinder axis.
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Pln& P1, const gp_Pln& P2, const Standard_Real TolAng,
                                     const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Pln& P, const gp_Cylinder& C, const Standard_Real TolAng,
                                     const Standard_Real Tol, const Standard_Real H);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Pln& P, const gp_Sphere& S);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Pln& P, const gp_Cone& C, const Standard_Real TolAng,
                                     const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Pln& P, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Cylinder& C1, const gp_Cylinder& C2, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Cylinder& C, const gp_Sphere& S, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Cylinder& C, const gp_Cone& K, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Sphere& S1, const gp_Sphere& S2, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Sphere& S, const gp_Cone& K, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Cone& K1, const gp_Cone& K2, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Cylinder& C, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Cone& K, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Sphere& S, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT IntAna_QuadQuadGeo(const gp_Torus& T1, const gp_Torus& T2, const Standard_Real Tol);

  Standard_EXPORT void Perform(const gp_Pln& P1, const gp_Pln& P2, const Standard_Real TolAng,
                               const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Pln& P, const gp_Cylinder& C, const Standard_Real TolAng,
                               const Standard_Real Tol, const Standard_Real H);
  Standard_EXPORT void Perform(const gp_Pln& P, const gp_Sphere& S);
  Standard_EXPORT void Perform(const gp_Pln& P, const gp_Cone& C, const Standard_Real TolAng,
                               const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Pln& P, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Cylinder& C1, const gp_Cylinder& C2, const Standard_Real Tol);
  // Tol is not used.
  Standard_EXPORT void Perform(const gp_Cylinder& C, const gp_Sphere& S, const Standard_Real Tol);
  // Tol is not used.
  Standard_EXPORT void Perform(const gp_Cylinder& C, const gp_Cone& K, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Sphere& S1, const gp_Sphere& S2, const Standard_Real Tol);
  // Tol is not used.
  Standard_EXPORT void Perform(const gp_Sphere& S, const gp_Cone& K, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Cone& K1, const gp_Cone& K2, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Cylinder& C, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Cone& K, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Sphere& S, const gp_Torus& T, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Torus& T1, const gp_Torus& T2, const Standard_Real Tol);

  Standard_Boolean IsDone() const noexcept { return done; }

  // StdFail_NotDone when not done.
  Standard_Integer NbSolutions() const
  {
    checkDone();
    return nbint;
  }
  // StdFail_NotDone when not done.
  IntAna_GeoResultKind ResultKind() const
  {
    checkDone();
    return typeres;
  }
  // The same as ResultKind.
  IntAna_GeoResultKind ResultType() const { return ResultKind(); }

  // The accessors below raise StdFail_NotDone when not done and
  // Standard_DomainError when N or the result kind does not fit (Parabola:
  // Standard_OutOfRange for the index).
  Standard_EXPORT gp_Pnt   Point(const Standard_Integer N) const;
  Standard_EXPORT gp_Lin   Line(const Standard_Integer N) const;
  Standard_EXPORT gp_Circ  Circle(const Standard_Integer N) const;
  Standard_EXPORT gp_Elips Ellipse(const Standard_Integer N) const;
  Standard_EXPORT gp_Parab Parabola(const Standard_Integer N) const;
  Standard_EXPORT gp_Hypr  Hyperbola(const Standard_Integer N) const;

  // Two cones sharing a generatrix: the flag, and a point on that line.
  Standard_Boolean HasCommonGen() const noexcept { return myCommonGen; }
  const gp_Pnt&    PChar() const noexcept { return myPChar; }

protected:
  Standard_EXPORT void InitTolerances();

private:
  void initState();
  void checkDone() const;
  void copyPlaneConeSection(const IntAna_QuadQuadGeo& theSection, const Standard_Boolean theFromParallel);

  Standard_Boolean     done;
  Standard_Integer     nbint;
  IntAna_GeoResultKind typeres;
  // Solution slots 1 to 4 are entries 0 to 3.
  gp_Pnt               pt[4];
  gp_Dir               dir[4];
  Standard_Real        param[4];
  Standard_Real        parambis[2];
  // Fixed tolerances, set by InitTolerances.
  Standard_Real        myTolPointOnAxis;    // a point on an axis
  Standard_Real        myTolHalfAngleTan;   // tangents of cone half-angles
  Standard_Real        myTolPointCircle;    // a circle this small is a point
  Standard_Real        myTolRelRadius;      // relative difference of radii
  Standard_Real        myTolAxisDistance;   // crossing cylinder axes
  Standard_Real        myTolAxisAngle;      // parallel axes
  Standard_Boolean     myCommonGen;
  gp_Pnt               myPChar;
};

#endif
