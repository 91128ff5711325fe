// Checks shared by the closed-form solvers: qualifiers that apply to an
// argument, the radius, the done flag and solution indices, each raising
// with an empty message; and the finiteness of the input, which a solver
// tests once at its entry and answers with "not done".
#ifndef GccAna_Guard_HeaderFile
#define GccAna_Guard_HeaderFile

#include <GccEnt_Position.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <cmath>

class GccAna_Guard
{
public:
  // A circle argument of a circle solver: unqualified, enclosing, enclosed
  // or outside; otherwise GccEnt_BadQualifier.
  Standard_EXPORT static void CircleOfCircle(const GccEnt_Position Q);
  // A circle argument of a line solver: as above, enclosed excepted.
  Standard_EXPORT static void CircleOfLine(const GccEnt_Position Q);
  // A line argument: unqualified, enclosed or outside.
  Standard_EXPORT static void Line(const GccEnt_Position Q);
  // Standard_NegativeValue for a radius below 0.
  Standard_EXPORT static void Radius(const Standard_Real R);
  // StdFail_NotDone unless theDone.
  Standard_EXPORT static void Done(const Standard_Boolean theDone);
  // Standard_OutOfRange unless 1 <= theIndex <= theCount.
  Standard_EXPORT static void Index(const Standard_Integer theIndex, const Standard_Integer theCount);
  // Both checks above, the done flag first.
  Standard_EXPORT static void DoneIndex(const Standard_Boolean theDone, const Standard_Integer theIndex,
                                        const Standard_Integer theCount);

  // Whether every number of the arguments is finite (no NaN, no infinity):
  // a real; the coordinates of a point or a direction; the origin and
  // direction of a line; the centre, axes and radius of a circle; the line
  // or circle of a qualified argument; and any list of these.
  static Standard_Boolean Finite(const Standard_Real theX) noexcept { return std::isfinite(theX); }
  static Standard_Boolean Finite(const gp_XY& theXY) noexcept
  {
    return std::isfinite(theXY.X()) && std::isfinite(theXY.Y());
  }
  static Standard_Boolean Finite(const gp_Pnt2d& theP) noexcept { return Finite(theP.XY()); }
  static Standard_Boolean Finite(const gp_Dir2d& theD) noexcept { return Finite(theD.XY()); }
  static Standard_Boolean Finite(const gp_Lin2d& theL) noexcept
  {
    return Finite(theL.Location()) && Finite(theL.Direction());
  }
  static Standard_Boolean Finite(const gp_Circ2d& theC) noexcept
  {
    const gp_Ax22d& anA = theC.Position();
    return Finite(anA.Location()) && Finite(anA.XDirection()) && Finite(anA.YDirection())
        && std::isfinite(theC.Radius());
  }
  static Standard_Boolean Finite(const GccEnt_QualifiedCirc& theQ) { return Finite(theQ.Qualified()); }
  static Standard_Boolean Finite(const GccEnt_QualifiedLin& theQ) { return Finite(theQ.Qualified()); }
  template <class T1, class T2, class... TR>
  static Standard_Boolean Finite(const T1& theA, const T2& theB, const TR&... theRest)
  {
    return Finite(theA) && Finite(theB, theRest...);
  }
};

#endif
