// Closed-form intersection of two plane curves of degree one or two: two
// lines, two circles, a line and a circle, or a line, circle, ellipse,
// parabola or hyperbola (given parametrically) with a conic given in
// implicit form.  The result is at most four points, each with its
// parameter on the first curve and, when the second curve is parametric,
// on the second; or the statement that the curves are parallel (two
// parallel lines, two concentric circles) or identical.
//
// Every result accessor except IsDone raises StdFail_NotDone when the last
// Perform did not complete; Point raises Standard_OutOfRange for an index
// outside 1..NbPoints.
#ifndef IntAna2d_AnaIntersection_HeaderFile
#define IntAna2d_AnaIntersection_HeaderFile

#include <IntAna2d_IntPoint.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>

class IntAna2d_Conic;
class gp_Circ2d;
class gp_Elips2d;
class gp_Hypr2d;
class gp_Lin2d;
class gp_Parab2d;

class IntAna2d_AnaIntersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntAna2d_AnaIntersection();
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Lin2d& L1, const gp_Lin2d& L2);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Circ2d& C1, const gp_Circ2d& C2);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Lin2d& L, const gp_Circ2d& C);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Lin2d& L, const IntAna2d_Conic& C);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Circ2d& C, const IntAna2d_Conic& Co);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Elips2d& E, const IntAna2d_Conic& C);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Parab2d& P, const IntAna2d_Conic& C);
  Standard_EXPORT IntAna2d_AnaIntersection(const gp_Hypr2d& H, const IntAna2d_Conic& C);

  Standard_EXPORT void Perform(const gp_Lin2d& L1, const gp_Lin2d& L2);
  Standard_EXPORT void Perform(const gp_Circ2d& C1, const gp_Circ2d& C2);
  Standard_EXPORT void Perform(const gp_Lin2d& L, const gp_Circ2d& C);
  Standard_EXPORT void Perform(const gp_Lin2d& L, const IntAna2d_Conic& C);
  Standard_EXPORT void Perform(const gp_Circ2d& C, const IntAna2d_Conic& Co);
  Standard_EXPORT void Perform(const gp_Elips2d& E, const IntAna2d_Conic& C);
  Standard_EXPORT void Perform(const gp_Parab2d& P, const IntAna2d_Conic& C);
  Standard_EXPORT void Perform(const gp_Hypr2d& H, const IntAna2d_Conic& C);

  Standard_Boolean IsDone() const noexcept { return done; }

  // No point, and the curves are not identical.
  Standard_EXPORT Standard_Boolean IsEmpty() const;
  Standard_EXPORT Standard_Boolean IsIdentical() const;
  Standard_EXPORT Standard_Boolean IsParallel() const;
  Standard_EXPORT Standard_Integer NbPoints() const;
  Standard_EXPORT const IntAna2d_IntPoint& Point(const Standard_Integer N) const;

private:
  Standard_Boolean  done;
  Standard_Boolean  para;
  Standard_Boolean  iden;
  Standard_Integer  nbp;
  IntAna2d_IntPoint lpnt[4];
};

#endif
