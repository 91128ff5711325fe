/*
 * Hands out the standard points, directions, axes and frames as references to shared constants.
 * Each one is a function-local static, built on the first call and kept until the program ends, so
 * it can be used from the initialisers of other static objects without depending on their order.
 * Each builds its value from plain numbers and calls no other accessor here.
 */
#include <gp.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

const gp_Pnt& gp::Origin()
{
  static const gp_Pnt THE_ORIGIN(0.0, 0.0, 0.0);
  return THE_ORIGIN;
}

const gp_Dir& gp::DX()
{
  static const gp_Dir THE_DIR(1.0, 0.0, 0.0);
  return THE_DIR;
}

const gp_Dir& gp::DY()
{
  static const gp_Dir THE_DIR(0.0, 1.0, 0.0);
  return THE_DIR;
}

const gp_Dir& gp::DZ()
{
  static const gp_Dir THE_DIR(0.0, 0.0, 1.0);
  return THE_DIR;
}

const gp_Ax1& gp::OX()
{
  static const gp_Ax1 THE_AXIS(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0));
  return THE_AXIS;
}

const gp_Ax1& gp::OY()
{
  static const gp_Ax1 THE_AXIS(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0));
  return THE_AXIS;
}

const gp_Ax1& gp::OZ()
{
  static const gp_Ax1 THE_AXIS(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  return THE_AXIS;
}

const gp_Ax2& gp::XOY()
{
  // The third argument is X, not Y; Y follows as Z ^ X = +Y.
  static const gp_Ax2 THE_FRAME(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
  return THE_FRAME;
}

const gp_Ax2& gp::ZOX()
{
  // Y follows as N ^ X = Y ^ Z = +X, so the plane is spanned by Z then X.
  static const gp_Ax2 THE_FRAME(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  return THE_FRAME;
}

const gp_Ax2& gp::YOZ()
{
  // Y follows as N ^ X = X ^ Y = +Z.
  static const gp_Ax2 THE_FRAME(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0));
  return THE_FRAME;
}

const gp_Pnt2d& gp::Origin2d()
{
  static const gp_Pnt2d THE_ORIGIN(0.0, 0.0);
  return THE_ORIGIN;
}

const gp_Dir2d& gp::DX2d()
{
  static const gp_Dir2d THE_DIR(1.0, 0.0);
  return THE_DIR;
}

const gp_Dir2d& gp::DY2d()
{
  static const gp_Dir2d THE_DIR(0.0, 1.0);
  return THE_DIR;
}

const gp_Ax2d& gp::OX2d()
{
  static const gp_Ax2d THE_AXIS(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  return THE_AXIS;
}

const gp_Ax2d& gp::OY2d()
{
  static const gp_Ax2d THE_AXIS(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0.0, 1.0));
  return THE_AXIS;
}
