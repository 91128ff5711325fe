// Intersection of a line with a torus: up to four points, each with its
// parameter on the line and its two parameters on the torus (those of
// ElSLib), in the order the quartic solver delivers them.
#ifndef IntAna_IntLinTorus_HeaderFile
#define IntAna_IntLinTorus_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>

class gp_Lin;
class gp_Torus;

class IntAna_IntLinTorus
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Standard_EXPORT IntAna_IntLinTorus();

  Standard_EXPORT IntAna_IntLinTorus(const gp_Lin& L, const gp_Torus& T);

  Standard_EXPORT void Perform(const gp_Lin& L, const gp_Torus& T);

  Standard_Boolean IsDone() const noexcept { return done; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Integer NbPoints() const;

  // StdFail_NotDone when not done, Standard_OutOfRange when N is outside
  // 1..NbPoints.
  Standard_EXPORT const gp_Pnt& Point(const Standard_Integer N) const;
  Standard_EXPORT Standard_Real ParameterOnLine(const Standard_Integer N) const;
  Standard_EXPORT void ParametersOnTorus(const Standard_Integer N, Standard_Real& U, Standard_Real& V) const;

private:
  void checkIndex(const Standard_Integer N) const;

  Standard_Boolean done;
  Standard_Integer nbpt;
  gp_Pnt           pnts[4];
  Standard_Real    paramonline[4];
  Standard_Real    paramu[4];
  Standard_Real    paramv[4];
};

#endif
