// A line argument with the qualifier that says on which side of it the
// solutions must lie.  A line cannot be enclosed by a solution, so there is
// no enclosing predicate; the qualifier is checked by the solvers.
#ifndef GccEnt_QualifiedLin_HeaderFile
#define GccEnt_QualifiedLin_HeaderFile

#include <GccEnt_Position.hxx>
#include <Standard_DefineHandle.hxx>
#include <gp_Lin2d.hxx>

DEFINE_STANDARD_STORABLE_TYPE(GccEnt_QualifiedLin)

class GccEnt_QualifiedLin
{
public:
  DEFINE_STANDARD_ALLOC

  GccEnt_QualifiedLin(const gp_Lin2d& Qualified, const GccEnt_Position Qualifier)
      : TheQualifier(Qualifier), TheQualified(Qualified)
  {
  }

  gp_Lin2d         Qualified() const { return TheQualified; }
  GccEnt_Position  Qualifier() const noexcept { return TheQualifier; }
  Standard_Boolean IsUnqualified() const noexcept { return TheQualifier == GccEnt_unqualified; }
  Standard_Boolean IsEnclosed() const noexcept { return TheQualifier == GccEnt_enclosed; }
  Standard_Boolean IsOutside() const noexcept { return TheQualifier == GccEnt_outside; }

private:
  GccEnt_Position TheQualifier;
  gp_Lin2d        TheQualified;
};

#endif
