/*
 * Wraps a line or circle together with one fixed qualifier and returns the pair by value. The pair
 * holds its own copy of the geometry, so the caller may change or drop the original afterwards
 * without affecting it.
 */
#include <GccEnt.hxx>

GccEnt_QualifiedLin GccEnt::Unqualified(const gp_Lin2d& Obj) { return GccEnt_QualifiedLin(Obj, GccEnt_unqualified); }

GccEnt_QualifiedCirc GccEnt::Unqualified(const gp_Circ2d& Obj)
{
  return GccEnt_QualifiedCirc(Obj, GccEnt_unqualified);
}

GccEnt_QualifiedCirc GccEnt::Enclosing(const gp_Circ2d& Obj) { return GccEnt_QualifiedCirc(Obj, GccEnt_enclosing); }

GccEnt_QualifiedLin GccEnt::Enclosed(const gp_Lin2d& Obj) { return GccEnt_QualifiedLin(Obj, GccEnt_enclosed); }

GccEnt_QualifiedCirc GccEnt::Enclosed(const gp_Circ2d& Obj) { return GccEnt_QualifiedCirc(Obj, GccEnt_enclosed); }

GccEnt_QualifiedLin GccEnt::Outside(const gp_Lin2d& Obj) { return GccEnt_QualifiedLin(Obj, GccEnt_outside); }

GccEnt_QualifiedCirc GccEnt::Outside(const gp_Circ2d& Obj) { return GccEnt_QualifiedCirc(Obj, GccEnt_outside); }
