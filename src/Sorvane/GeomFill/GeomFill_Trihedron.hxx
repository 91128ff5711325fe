// The choice of moving frame for a pipe.  The values are fixed numbers;
// the pipe accepts 0 to 4 (4 builds the Frenet frame, as 2 does), and 9 is
// what the corrected Frenet law answers when its corrected frame is unfit.
#ifndef GeomFill_Trihedron_HeaderFile
#define GeomFill_Trihedron_HeaderFile

enum GeomFill_Trihedron
{
  GeomFill_TrihedronCorrectedFrenet  = 0,
  GeomFill_TrihedronFixed            = 1,
  GeomFill_TrihedronFrenet           = 2,
  GeomFill_TrihedronConstantBinormal = 3,
  GeomFill_TrihedronOption4          = 4,
  GeomFill_TrihedronOption9          = 9
};

#endif
