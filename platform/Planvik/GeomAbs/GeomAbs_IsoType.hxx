#ifndef GeomAbs_IsoType_HeaderFile
#define GeomAbs_IsoType_HeaderFile

//! Kind of an iso-parametric curve of a surface: U constant (running
//! along V), V constant (running along U), or none.
enum GeomAbs_IsoType
{
  GeomAbs_IsoU = 0,
  GeomAbs_IsoV = 1,
  GeomAbs_NoneIso = 2
};

#endif
