// Circles tangent to, or through, three arguments: qualified circles,
// qualified lines and points, given circles first, then lines, then points.
//
// Three circles (the problem of Apollonius): the solutions are found per way
// of touching each argument (from inside or enclosing it, or from outside),
// in the order I I I, E I I, I E I, I I E, E E I, E I E, I E E, E E E;
// within one, by increasing y of the centre.  Two identical arguments, or
// three aligned circles touching at one point, leave the object not done.
//
// Other mixes: the centres are cut from a bisecting locus of two arguments
// by one of another pair; a candidate is kept only when the circle it
// centres touches all three arguments as qualified.  A locus that cannot be
// built (two equal points) leaves the object not done: within
// Precision::Confusion() for the constructors with a circle or a line and
// two points, within the larger of Tolerance and Precision::Confusion() for
// three points, where two equal points (or three) leave a whole family of
// circles.  Three distinct aligned points are done with no solution.
// A NaN or an infinity in a coordinate, a radius or the tolerance leaves
// the object not done, whatever the arguments.
#ifndef GccAna_Circ2d3Tan_HeaderFile
#define GccAna_Circ2d3Tan_HeaderFile

#include <GccAna_Circ2d3TanSolutions.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfCirc2d.hxx>
#include <GccAna_Report.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class GccAna_Circ2d3Tan : public GccAna_Circ2d3TanSolutions
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                    const GccEnt_QualifiedCirc& Qualified3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                    const GccEnt_QualifiedLin& Qualified3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                    const GccEnt_QualifiedLin& Qualified3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                    const GccEnt_QualifiedLin& Qualified3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                    const gp_Pnt2d& Point3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                    const gp_Pnt2d& Point3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                    const gp_Pnt2d& Point3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                    const gp_Pnt2d& Point3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                    const gp_Pnt2d& Point3, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d3Tan(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const gp_Pnt2d& Point3,
                                    const Standard_Real Tolerance);

  struct Loci; // bisecting loci of two arguments

private:
  GccAna_Circ2d3Tan(const Standard_Integer theCapacity);

  // Cuts every locus of L1 with every locus of L2 and keeps the centres of
  // circles that touch the three arguments as qualified (for three lines,
  // of the mean of the three distances).
  void solveLoci(const GccAna_Report::Argument A[3], const Loci& L1, const Loci& L2, const Standard_Real Tol,
                 const Standard_Boolean theMeanRadius);
  // Appends the solution (M, r) unless one with that centre and radius is
  // stored or the capacity is reached.
  void store(const gp_Pnt2d& M, const Standard_Real r, const GccAna_Report::Argument A[3], const Standard_Real Tol);
};

#endif
