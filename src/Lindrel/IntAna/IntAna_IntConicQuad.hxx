// Closed-form intersection of a conic (line, circle, ellipse, parabola,
// hyperbola) with an implicit quadric or with a plane.
//
// The result is up to four points with their parameters on the conic, in the
// order the equation solver delivers them (neither sorted nor de-duplicated),
// or one of two states:
//  - parallel: a line or a circle parallel to the plane (plane forms only);
//  - in quadric: the conic lies in the surface (infinitely many points).
// Conic parameters are those of ElCLib.
#ifndef IntAna_IntConicQuad_HeaderFile
#define IntAna_IntConicQuad_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <Standard_Integer.hxx>
#include <gp_Pnt.hxx>

class gp_Lin;
class gp_Circ;
class gp_Elips;
class gp_Parab;
class gp_Hypr;
class gp_Pln;
class IntAna_Quadric;

class IntAna_IntConicQuad
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT IntAna_IntConicQuad();

  Standard_EXPORT IntAna_IntConicQuad(const gp_Lin& L, const IntAna_Quadric& Q);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Circ& C, const IntAna_Quadric& Q);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Elips& E, const IntAna_Quadric& Q);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Parab& P, const IntAna_Quadric& Q);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Hypr& H, const IntAna_Quadric& Q);

  // Tolang is compared with the cosine between the line and the plane
  // normal, Tol with distances.  When Len is not 0, a line found parallel
  // within Tolang is intersected all the same if it leaves the plane by more
  // than Tol over the length Len.
  Standard_EXPORT IntAna_IntConicQuad(const gp_Lin& L, const gp_Pln& P, const Standard_Real Tolang,
                                      const Standard_Real Tol, const Standard_Real Len);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Circ& C, const gp_Pln& P, const Standard_Real Tolang,
                                      const Standard_Real Tol);
  // The tolerances of the ellipse, parabola and hyperbola plane forms play
  // no part: the plane is intersected as a quadric.
  Standard_EXPORT IntAna_IntConicQuad(const gp_Elips& E, const gp_Pln& P, const Standard_Real Tolang,
                                      const Standard_Real Tol);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Parab& P, const gp_Pln& Pl, const Standard_Real Tol);
  Standard_EXPORT IntAna_IntConicQuad(const gp_Hypr& H, const gp_Pln& P, const Standard_Real Tol);

  Standard_EXPORT void Perform(const gp_Lin& L, const IntAna_Quadric& Q);
  Standard_EXPORT void Perform(const gp_Circ& C, const IntAna_Quadric& Q);
  Standard_EXPORT void Perform(const gp_Elips& E, const IntAna_Quadric& Q);
  Standard_EXPORT void Perform(const gp_Parab& P, const IntAna_Quadric& Q);
  Standard_EXPORT void Perform(const gp_Hypr& H, const IntAna_Quadric& Q);

  Standard_EXPORT void Perform(const gp_Lin& L, const gp_Pln& P, const Standard_Real Tolang,
                               const Standard_Real Tol, const Standard_Real Len);
  Standard_EXPORT void Perform(const gp_Circ& C, const gp_Pln& P, const Standard_Real Tolang,
                               const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Elips& E, const gp_Pln& P, const Standard_Real Tolang,
                               const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Parab& P, const gp_Pln& Pl, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Hypr& H, const gp_Pln& P, const Standard_Real Tol);

  Standard_Boolean IsDone() const noexcept { return done; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsParallel() const;
  Standard_EXPORT Standard_Boolean LiesInQuadric() const;

  // StdFail_NotDone when not done; Standard_DomainError when parallel or in
  // quadric.
  Standard_EXPORT Standard_Integer NbPoints() const;

  // The checks of NbPoints, then Standard_OutOfRange when N is outside
  // 1..NbPoints.
  Standard_EXPORT const gp_Pnt& Point(const Standard_Integer N) const;
  Standard_EXPORT Standard_Real ConicParameter(const Standard_Integer N) const;

private:
  void checkIndex(const Standard_Integer N) const;

  Standard_Boolean done;
  Standard_Boolean parallel;
  Standard_Boolean inquadric;
  Standard_Integer nbpts;
  gp_Pnt           pnts[4];
  Standard_Real    paramonc[4];
};

#endif
