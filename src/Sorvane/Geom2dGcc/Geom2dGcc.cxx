/*
 * Pairs a curve with a position qualifier, and answers the finiteness test by passing curves to
 * BndLib_FiniteData and points to GccAna_Guard; a qualified curve is judged by its curve alone.
 */
#include <Geom2dGcc.hxx>

#include <BndLib_FiniteData.hxx>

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

Standard_Boolean Geom2dGcc::IsFinite(const Geom2dAdaptor_Curve& C)
{
  return BndLib_FiniteData::IsFinite(C);
}

Standard_Boolean Geom2dGcc::IsFinite(const Geom2dGcc_QualifiedCurve& Q)
{
  return BndLib_FiniteData::IsFinite(Q.Qualified());
}

Standard_Boolean Geom2dGcc::IsFinite(const Handle(Geom2d_Point) & P)
{
  // The null test stands first and short-circuits, so a null handle gives false instead of being
  // dereferenced.
  return !P.IsNull() && GccAna_Guard::Finite(P->Pnt2d());
}
