#include <Geom2dGcc.hxx>

Geom2dGcc_QualifiedCurve Geom2dGcc::Unqualified(const Geom2dAdaptor_Curve& Obj)
{
  return Geom2dGcc_QualifiedCurve(Obj, GccEnt_unqualified);
}

Geom2dGcc_QualifiedCurve Geom2dGcc::Enclosing(const Geom2dAdaptor_Curve& Obj)
{
  return Geom2dGcc_QualifiedCurve(Obj, GccEnt_enclosing);
}

Geom2dGcc_QualifiedCurve Geom2dGcc::Enclosed(const Geom2dAdaptor_Curve& Obj)
{
  return Geom2dGcc_QualifiedCurve(Obj, GccEnt_enclosed);
}

Geom2dGcc_QualifiedCurve Geom2dGcc::Outside(const Geom2dAdaptor_Curve& Obj)
{
  return Geom2dGcc_QualifiedCurve(Obj, GccEnt_outside);
}
