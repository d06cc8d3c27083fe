#!/usr/bin/python3
"""Writes tests/fixtures/sun_ephemeris.csv: the sun at about twenty instants
between 1850 and 2100, at places in both hemispheres, from Debian's
python3-ephem (a standard ephemeris), for the declination board's physics
test.

Run once by hand (apt-get install python3-ephem; /usr/bin/python3
tools/make_sun_ephemeris_fixture.py > tests/fixtures/sun_ephemeris.csv).
Neither the build nor the tests run it.

Conventions of the columns (those of the board):
  latitude north positive, longitude west positive, zone in hours west
  positive (-1 is 15 degrees east); e = apparent minus mean solar time in
  minutes; declination in degrees, right ascension in hours (apparent,
  geocentric, equinox of date); altitude in degrees without refraction;
  azimuth in degrees, west positive, from the south north of the equator and
  from the north south of it; noon, rise and set as clock hours in the zone
  (no summer time) counted from 0 h of the typed date; rise and set of the
  sun's centre 50 minutes of arc below the horizon, empty where the sun does
  not rise or set.
"""

import math

import ephem

# year, month, day, hour, minute, second, latitude, longitude (west +), zone
INSTANTS = [
    (1850, 1, 15, 9, 30, 0, 51.48, 0.0, 0),
    (1865, 4, 2, 14, 0, 0, 40.71, 74.0, 5),
    (1880, 6, 21, 11, 15, 30, -33.87, -151.21, -10),
    (1895, 9, 23, 16, 45, 0, 48.86, -2.35, -1),
    (1910, 12, 22, 10, 0, 0, -22.9, 43.2, 3),
    (1925, 2, 11, 13, 20, 0, 35.68, -139.69, -9),
    (1940, 5, 5, 8, 5, 10, 59.33, -18.07, -1),
    (1955, 7, 27, 15, 40, 0, -34.6, 58.38, 3),
    (1970, 10, 3, 12, 0, 0, 19.43, 99.13, 6),
    (1985, 11, 3, 7, 25, 45, -1.29, -36.82, -3),
    (1992, 10, 13, 10, 0, 0, 45.5, -7.5, -1),
    (2000, 1, 1, 12, 0, 0, 45.74805, 0.0, -1),
    (2005, 3, 20, 9, 0, 0, -41.29, -174.78, -12),
    (2013, 7, 10, 10, 0, 0, 45.5, -7.5, -1),
    (2013, 12, 21, 10, 0, 0, -33.9, -18.4, -2),
    (2024, 8, 15, 17, 30, 0, 64.15, 21.94, 0),
    (2040, 4, 14, 11, 11, 11, 37.98, -23.73, -2),
    (2060, 6, 1, 6, 45, 0, -54.8, 68.3, 3),
    (2080, 9, 1, 13, 0, 0, 1.35, -103.82, -8),
    (2100, 12, 31, 15, 0, 0, 69.65, -18.96, -1),
]


def clock_hours(moment, day_start, zone):
    return (moment - day_start) * 24 - zone


def normalized(degrees):
    """Into (-180, 180]."""
    degrees = math.fmod(degrees, 360)
    if degrees > 180:
        degrees -= 360
    if degrees <= -180:
        degrees += 360
    return degrees


def row(year, month, day, hour, minute, second, latitude, longitude, zone):
    instant = ephem.Date((year, month, day, hour, minute, second))
    day_start = ephem.Date((year, month, day, 0, 0, 0))

    # At Greenwich, the sun's hour angle is the apparent sidereal time less
    # its right ascension: apparent solar time is that plus 12 h, mean solar
    # time is universal time.
    greenwich = ephem.Observer()
    greenwich.lat, greenwich.lon = '0', '0'
    greenwich.pressure = 0
    greenwich.date = instant
    greenwich.epoch = instant
    sun = ephem.Sun(greenwich)
    apparent = (greenwich.sidereal_time() - sun.g_ra) * 12 / math.pi + 12
    universal = hour + minute / 60 + second / 3600
    e = math.fmod(apparent - universal + 36, 24) - 12

    place = ephem.Observer()
    place.lat = str(latitude)
    place.lon = str(-longitude)
    place.pressure = 0
    place.elevation = 0
    place.date = instant
    place.epoch = instant
    sun_here = ephem.Sun(place)
    altitude = math.degrees(sun_here.alt)
    azimuth_from_north = math.degrees(sun_here.az)
    if latitude > 0:
        azimuth = normalized(azimuth_from_north - 180)
    else:
        azimuth = normalized(-azimuth_from_north)

    # The transit of the typed date nearest to mean noon at the place.
    estimate = ephem.Date(day_start + (12 + longitude / 15) / 24)
    place.date = ephem.Date(estimate - 0.5)
    transit = place.next_transit(ephem.Sun())
    noon = clock_hours(transit, day_start, zone)

    place.horizon = '-0:50'
    rise = set_ = ''
    try:
        place.date = ephem.Date(transit - 0.5)
        rising = place.next_rising(ephem.Sun(), use_center=True)
        place.date = transit
        setting = place.next_setting(ephem.Sun(), use_center=True)
        rise = '%.6f' % clock_hours(rising, day_start, zone)
        set_ = '%.6f' % clock_hours(setting, day_start, zone)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        pass

    return ','.join([
        '%d,%d,%d,%d,%d,%d' % (year, month, day, hour, minute, second),
        '%r,%r,%r' % (latitude, longitude, zone),
        '%.6f' % (e * 60),
        '%.6f' % math.degrees(sun.g_dec),
        '%.8f' % (sun.g_ra * 12 / math.pi),
        '%.6f' % altitude,
        '%.6f' % azimuth,
        '%.6f' % noon,
        rise,
        set_,
    ])


def main():
    print('# The sun from python3-ephem %s (tools/make_sun_ephemeris_fixture.py).'
          % ephem.__version__)
    print('# year,month,day,hour,minute,second,latitude,longitude,zone,'
          'e_minutes,declination,right_ascension_hours,altitude,azimuth,noon,rise,set')
    for instant in INSTANTS:
        print(row(*instant))


if __name__ == '__main__':
    main()
