/*
 * Holds the one instantiation of the sweep approximation that its header declares extern.
 */
#include <GeomFill_AppSweep.hxx>

template class AppBlend_SectionApprox<GeomFill_SweepSectionGenerator, GeomFill_Line>;

GeomFill_AppSweep::~GeomFill_AppSweep() = default;
