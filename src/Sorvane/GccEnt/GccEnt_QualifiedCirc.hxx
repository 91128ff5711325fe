// A circle argument with the qualifier that says how the solutions must
// stand to it.  The qualifier is not checked here: each solver checks the
// qualifiers it accepts.
#ifndef GccEnt_QualifiedCirc_HeaderFile
#define GccEnt_QualifiedCirc_HeaderFile

#include <GccEnt_Position.hxx>
#include <Standard_DefineHandle.hxx>
#include <gp_Circ2d.hxx>

DEFINE_STANDARD_STORABLE_TYPE(GccEnt_QualifiedCirc)

class GccEnt_QualifiedCirc
{
public:
  DEFINE_STANDARD_ALLOC

  GccEnt_QualifiedCirc(const gp_Circ2d& Qualified, const GccEnt_Position Qualifier)
      : TheQualified(Qualified), TheQualifier(Qualifier)
  {
  }

  gp_Circ2d        Qualified() const { return TheQualified; }
  GccEnt_Position  Qualifier() const noexcept { return TheQualifier; }
  Standard_Boolean IsUnqualified() const noexcept { return TheQualifier == GccEnt_unqualified; }
  Standard_Boolean IsEnclosing() const noexcept { return TheQualifier == GccEnt_enclosing; }
  Standard_Boolean IsEnclosed() const noexcept { return TheQualifier == GccEnt_enclosed; }
  Standard_Boolean IsOutside() const noexcept { return TheQualifier == GccEnt_outside; }

private:
  gp_Circ2d       TheQualified;
  GccEnt_Position TheQualifier;
};

#endif
