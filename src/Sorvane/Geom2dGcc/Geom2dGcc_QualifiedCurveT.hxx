// A curve argument with the qualifier that says how the solutions must
// stand to it, written once for the public argument type and its internal
// twin.  Each instance derives from its own specialisation, so the two
// types share no base and do not convert into each other.  The qualifier
// is stored unchecked: a code other than 0 to 3 answers false to every
// predicate.
#ifndef Geom2dGcc_QualifiedCurveT_HeaderFile
#define Geom2dGcc_QualifiedCurveT_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dAdaptor_Curve.hxx>

template <class Derived>
class Geom2dGcc_QualifiedCurveT
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dGcc_QualifiedCurveT(const Geom2dAdaptor_Curve& Curve, const GccEnt_Position Qualifier)
      : TheQualifier(Qualifier), TheQualified(Curve)
  {
  }

  Geom2dAdaptor_Curve Qualified() const { return TheQualified; }
  GccEnt_Position     Qualifier() const noexcept { return TheQualifier; }
  Standard_Boolean    IsUnqualified() const noexcept { return TheQualifier == GccEnt_unqualified; }
  Standard_Boolean    IsEnclosing() const noexcept { return TheQualifier == GccEnt_enclosing; }
  Standard_Boolean    IsEnclosed() const noexcept { return TheQualifier == GccEnt_enclosed; }
  Standard_Boolean    IsOutside() const noexcept { return TheQualifier == GccEnt_outside; }

private:
  GccEnt_Position     TheQualifier;
  Geom2dAdaptor_Curve TheQualified;
};

#endif
